// TPageLayoutSwitch: each pane's "Phone layout" entry, which lays that
// engine's pages out as for a phone (TWebBrowser::SetPhoneLayout) or, off,
// as for the desktop; the choice is kept per slot in the preferences
// (Layout1..3). The entries show what the store holds, whoever changes it,
// and ticking one changes the store. The panes take the layout the store
// holds when this is made, before they load anything, and each change
// after: the pane's page, if any, is loaded again to show it. UI thread; a
// child of the main window; the store must outlive it.
#pragma once

#include "engineslots/engineslots.h"
#include "preferences/preferencesstore.h"

#include <QObject>

class QAction;
class TWebBrowser;

class TPageLayoutSwitch : public QObject {
  Q_OBJECT
 public:
  TPageLayoutSwitch(const TPerSlot<TWebBrowser*>& Panes, TPreferencesStore& Preferences, QObject* Parent);

  // The checkable entry of the pane of Index 0, 1 or 2 (slots 1 to 3).
  QAction* Action(std::size_t Index) const { return FActions[Index]; }

 private:
  void Show(const TPreferences& Now, bool Reload);

  TPerSlot<TWebBrowser*> FPanes;
  TPerSlot<QAction*> FActions{};
  TPreferencesStore::TSubscription FShown;
};
