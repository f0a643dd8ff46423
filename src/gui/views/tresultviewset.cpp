#include "gui/views/tresultviewset.h"

#include "gui/sharedresults/tscrolltogether.h"
#include "gui/sharedresults/tsharedresultsmarker.h"
#include "gui/views/tpagelayoutswitch.h"
#include "gui/webengine/tconnectionwarmer.h"
#include "gui/webengine/twebbrowser.h"

#include <QAction>
#include <QMenu>
#include <QQuickWindow>

// A child of the window, found with its objects; its owner deletes it
// before the window's children go.
TResultViewSet::TResultViewSet(const TResultViewsHost& Host, QWebEngineProfile* Profile) : QObject(Host.Window) {
  // The views draw with OpenGL, which the window composes them with; the
  // engine's library sets this itself only when it is loaded before the
  // application object.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
  QWidget* window = Host.Window;
  auto* view3 = new TWebBrowser(Profile, window);
  auto* view1 = new TWebBrowser(Profile, window);
  auto* view2 = new TWebBrowser(Profile, window);
  FViews = {view1, view2, view3};
  // Under the other controls, as when they were made first.
  for (TWebBrowser* view : {view2, view1, view3}) {
    view->setFocusPolicy(Qt::ClickFocus);
    view->lower();
    view->show();
  }
  FWarmer = new TConnectionWarmer(Profile, this);
  WireBrowsing(Host);
  WireFeatures(Host);
}

TResultViewSet::~TResultViewSet() {
  for (TWebBrowser* view : FViews) delete view;
}

void TResultViewSet::WireBrowsing(const TResultViewsHost& Host) {
  TPreferencesStore& preferences = *Host.Preferences;
  const auto showZoom = [views = FViews](const TPreferences& Now) {
    for (std::size_t index = 0; index < views.size(); ++index) {
      if (views[index]->ZoomPercent() != Now.ZoomPercent[index]) views[index]->SetZoomPercent(Now.ZoomPercent[index]);
    }
  };
  showZoom(preferences.Current());
  FZoomShown = preferences.Subscribe(showZoom);
  for (std::size_t index = 0; index < FViews.size(); ++index) {
    TWebBrowser* view = FViews[index];
    view->OnZoomChanged = [&preferences, index](int Percent) {
      preferences.Change([index, Percent](TPreferences& Value) { Value.ZoomPercent[index] = Percent; });
    };
    view->OnSearchFor = Host.SearchFor;
  }
}

void TResultViewSet::WireFeatures(const TResultViewsHost& Host) {
  TPreferencesStore& preferences = *Host.Preferences;
  // Where the engines agree: shared-result marks and panes that scroll
  // together, switched from each pane's context menu.
  auto* shared = FShared = new TSharedResultsMarker(
      {FViews[0]->page(), FViews[1]->page(), FViews[2]->page()}, preferences, this);
  connect(shared, &TSharedResultsMarker::resultsCompared, this, [compared = Host.ResultsCompared] {
    if (compared) compared();
  });
  auto* together = new TScrollTogether({FViews[0], FViews[1], FViews[2]}, preferences, this);
  Host.Window->addAction(together->Action());
  QAction* compare = Host.Compare;
  // How each engine lays out its pages, switched from its own pane's menu.
  auto* layouts = new TPageLayoutSwitch(FViews, preferences, this);
  for (std::size_t index = 0; index < FViews.size(); ++index) {
    QAction* layout = layouts->Action(index);
    TWebBrowser* view = FViews[index];
    view->OnContextMenu = [view, shared, together, compare, layout,
                           previous = std::move(view->OnContextMenu)](QMenu& Menu) {
      if (previous) previous(Menu);
      Menu.addSeparator();
      shared->AddMenuEntries(Menu, *view);
      if (compare) Menu.addAction(compare);
      Menu.addAction(together->Action());
      Menu.addAction(shared->Action());
      Menu.addAction(shared->DimAction());
      Menu.addAction(layout);
    };
  }
}

TBrowserPane& TResultViewSet::Pane(int Slot) { return *FViews[SlotIndex(Slot)]; }

void TResultViewSet::Place(const TPaneLayout& Layout, int Top, int Height) {
  FViews[0]->setGeometry(Layout.WebBrowser1.Left, Top, Layout.WebBrowser1.Width, Height);
  FViews[1]->setGeometry(Layout.WebBrowser2.Left, Top, Layout.WebBrowser2.Width, Height);
  FViews[2]->setGeometry(Layout.WebBrowser3.Left, Top, Layout.WebBrowser3.Width, Height);
}

void TResultViewSet::Preconnect(const QUrl& Origin) { FWarmer->Preconnect(Origin); }

void TResultViewSet::NameEngines(const TPerSlot<QString>& Names) {
  for (std::size_t index = 0; index < FViews.size(); ++index) {
    TWebBrowser* view = FViews[index];
    const QString& name = Names[index];
    if (view->accessibleName() == name + QStringLiteral(" results")) continue;  // a screen reader hears changes only
    view->setAccessibleName(name + QStringLiteral(" results"));
    view->setAccessibleDescription(QStringLiteral("The page %1 shows for the search.").arg(name));
    view->SetEngineName(name);
  }
  FShared->SetNames(Names);
}

TComparisonRecord TResultViewSet::Record(const std::u16string& Query) const { return FShared->Record(Query); }
