// TResultViews: the main window's three browser views, as the window sees
// them. The views, Qt WebEngine and Qt Quick with them, are made after the
// window's first paint, by a module of their own (gui/views), so that the
// program starts without loading the browser engine's libraries; the window
// holds them only through this interface and links none of them.
//
// A TResultViewsMaker makes the views as children of Host.Window, wires the
// features on them (the panes' menus, zoom, shared-result marks, scrolling
// together, page layouts); one that cannot make them throws, with the
// reason.
// The views live as long as the object made; the window destroys it before
// its own children. UI thread only.
#pragma once

#include "comparison/comparisonrecord.h"
#include "engineslots/engineslots.h"
#include "panes/browserpane.h"
#include "panes/panelayout.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QWidget;
class TPreferencesStore;
class TWebBrowser;

// What the views take from the window that holds them; all of it outlives
// them.
struct TResultViewsHost {
  QWidget* Window = nullptr;
  TPreferencesStore* Preferences = nullptr;
  // The window's "Compare results" entry, which each pane's menu offers.
  QAction* Compare = nullptr;
  // A pane's "Search for" entry: searches Text as the words.
  std::function<void(const std::u16string& Text)> SearchFor;
  // The panes' results were compared anew (Record answers the new state).
  std::function<void()> ResultsCompared;
};

class TResultViews {
 public:
  TResultViews() = default;
  TResultViews(const TResultViews&) = delete;
  TResultViews& operator=(const TResultViews&) = delete;
  virtual ~TResultViews() = default;

  // The views of slots 1 to 3, by index; never null.
  virtual TPerSlot<TWebBrowser*> Views() const = 0;
  // The view of Slot (1 to 3) as a pane, for the searches and the rules.
  virtual TBrowserPane& Pane(int Slot) = 0;
  // Places the views by Layout, from Top down Height pixels of the window.
  virtual void Place(const TPaneLayout& Layout, int Top, int Height) = 0;
  // Warms up a connection to Origin, where the preferences let it.
  virtual void Preconnect(const QUrl& Origin) = 0;
  // The engines of slots 1 to 3, by index, are now Names: the views'
  // names, what each says of its page, and the names the comparison gives.
  virtual void NameEngines(const TPerSlot<QString>& Names) = 0;
  // The comparison of the results the panes show now, for Query.
  virtual TComparisonRecord Record(const std::u16string& Query) const = 0;
};

using TResultViewsMaker = std::function<std::unique_ptr<TResultViews>(const TResultViewsHost& Host)>;
