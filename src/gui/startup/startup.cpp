#include "gui/startup/startup.h"

#include "gui/windows/tapplicationstate.h"
#include "gui/windows/tform1.h"
#include "gui/windows/tform3.h"

#include <utility>

namespace startup {

TWindows OpenWindows(TApplicationState& State, TResultViewsMaker MakeViews, TPreferencesStore& Preferences) {
  TWindows windows;
  windows.Form3 = std::make_unique<TForm3>(State, std::move(MakeViews), Preferences);
  windows.Form3->FormCreate();
  windows.Form1 = std::make_unique<TForm1>(State, windows.Form3->Panes(), Preferences);
  windows.Form1->FormCreate();
  windows.Form3->SetSettingsWindow(windows.Form1.get());
  return windows;
}

void CloseWindows(TWindows& Windows) {
  Windows.Form3.reset();
  Windows.Form1.reset();
}

}  // namespace startup
