// Varnesk's entry: the single-instance guard (a copy that runs already is
// asked to show its window, and this one ends), then the two windows in the
// order of startup.h, then the message loop, during which the main window,
// once on the screen, loads the views' module and starts the browser
// engine, and later starts bring it to the front.

#include "app/appname.h"
#include "app/datafolder.h"
#include "app/singleinstance.h"
#include "app/systemprocesslock.h"
#include "gui/bridge/qtext.h"
#include "gui/desktop/desktopidentity.h"
#include "gui/desktop/documentsfolder.h"
#include "gui/desktop/threadsupport.h"
#include "gui/desktop/tinstancechannel.h"
#include "gui/desktop/windowfront.h"
#include "gui/opengl/glsharecontext.h"
#include "gui/startup/chromiumflags.h"
#include "gui/startup/startup.h"
#include "gui/startup/startuplogging.h"
#include "gui/startup/viewsloader.h"
#include "gui/widgets/errordisplay.h"
#include "gui/widgets/look.h"
#include "gui/windows/tapplicationstate.h"
#include "gui/windows/tform1.h"
#include "gui/windows/tform3.h"
#include "preferences/preferencesfile.h"
#include "preferences/preferencesstore.h"
#include "text/utf8.h"

#include <QApplication>
#include <QFile>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// How long a later start waits to reach the running copy.
constexpr int kAskToShowMs = 2000;

}  // namespace

int main(int argc, char* argv[]) {
  startuplogging::QuietUnlessAsked();
  chromiumflags::ShareRendererPerSite();
  // The browser's process model is fixed before it starts, ahead of the
  // windows: the preferences are read here, without making the data folder,
  // and the windows take the same.
  const TPreferencesFile preferencesFile(DataFolderPath(DocumentsFolder));
  const TPreferences loaded = preferencesFile.Load();
  if (!loaded.Preconnect) chromiumflags::IsolateSites();
  glsharecontext::MakeInBackground();
  QApplication application(argc, argv);

  static TSystemProcessLock instanceLock;
  const QString channel = QFile::decodeName(QByteArray::fromStdString(instanceLock.ChannelName(AppName).value_or("")));
  const auto sleep = [](int Ms) { std::this_thread::sleep_for(std::chrono::milliseconds(Ms)); };
  // A copy runs: it is asked to show its window, then this one beeps and ends.
  const auto bowOut = [&channel] {
    if (!channel.isEmpty()) TInstanceChannel::AskToShow(channel, kAskToShowMs);
    QApplication::beep();
  };
  std::u16string lockError;
  switch (AcquireSingleInstance(instanceLock, sleep, bowOut, lockError)) {
    case TInstanceGuard::Acquired:
      break;
    case TInstanceGuard::AlreadyRunning:
      return 0;
    case TInstanceGuard::LockUnusable:
      // Not a running copy: say why every start fails instead of beeping.
      errordisplay::Show(std::runtime_error(Utf16ToUtf8(lockError).value_or("")));
      return 1;
  }

  QApplication::setApplicationName(QText(AppName));
  desktopidentity::Apply();
  look::LoadFonts();
  threadsupport::Install();

  // It saves on a Qt timer, so it is made once the timers are; it outlives
  // the windows and, as it goes, writes what they changed last.
  TPreferencesStore preferences(preferencesFile, loaded);
  TApplicationState state;
  startup::TWindows windows =
      startup::OpenWindows(state, viewsloader::Maker(QCoreApplication::applicationDirPath()), preferences);
  // Later starts bring the main window to the front.
  TInstanceChannel later(nullptr);
  if (!channel.isEmpty() && later.Listen(channel)) {
    QObject::connect(&later, &TInstanceChannel::showRequested, windows.Form3.get(),
                     [&windows] { windowfront::Bring(*windows.Form3); });
  }
  windows.Form3->show();
  QApplication::exec();
  startup::CloseWindows(windows);
  return 0;
}
