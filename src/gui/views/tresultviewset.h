// TResultViewSet: the main window's three browser views (TWebBrowser) and
// the features on them: each pane's zoom, kept per slot in the
// preferences, and its "Search for" entry; shared-result marks and
// scrolling together, with their context-menu entries; the comparison
// the window's Compare view shows; each engine's page layout; and the
// warm-up of the engines' connections.
//
// Made by the window once it is on the screen (resultviews.h), in this
// room's module in the program and directly in tests. The views are the
// window's children under its other controls, made in slot order 3, 1, 2
// as in the window design; this object, itself a child of the window that
// its owner deletes first, deletes them when it goes. UI thread only;
// Host's members outlive it.
#pragma once

#include "gui/resultviews/resultviews.h"
#include "preferences/preferencesstore.h"

#include <QObject>

class QWebEngineProfile;
class TConnectionWarmer;
class TSharedResultsMarker;

class TResultViewSet : public QObject, public TResultViews {
  Q_OBJECT
 public:
  // Profile null: the default profile.
  TResultViewSet(const TResultViewsHost& Host, QWebEngineProfile* Profile);
  ~TResultViewSet() override;

  TPerSlot<TWebBrowser*> Views() const override { return FViews; }
  TBrowserPane& Pane(int Slot) override;
  void Place(const TPaneLayout& Layout, int Top, int Height) override;
  void Preconnect(const QUrl& Origin) override;
  void NameEngines(const TPerSlot<QString>& Names) override;
  TComparisonRecord Record(const std::u16string& Query) const override;

 private:
  void WireBrowsing(const TResultViewsHost& Host);
  void WireFeatures(const TResultViewsHost& Host);

  TPerSlot<TWebBrowser*> FViews{};
  TConnectionWarmer* FWarmer = nullptr;
  TSharedResultsMarker* FShared = nullptr;
  TPreferencesStore::TSubscription FZoomShown;  // the panes' zoom follows the preferences
};
