// The views' module: what the program loads once its main window is on the
// screen (gui/startup/viewsloader.h), so that the browser engine's
// libraries load after the window shows. Its one export makes the views
// with the panes' own profile, made with the first views.

#include "gui/views/tresultviewset.h"
#include "gui/webengine/profileidentity.h"

#include <QCoreApplication>

extern "C" Q_DECL_EXPORT TResultViews* VarneskMakeResultViews(const TResultViewsHost* Host) {
  static QWebEngineProfile* profile = profileidentity::Create(QCoreApplication::instance());
  return new TResultViewSet(*Host, profile);
}
