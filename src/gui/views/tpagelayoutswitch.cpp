#include "gui/views/tpagelayoutswitch.h"

#include "gui/webengine/twebbrowser.h"

#include <QAction>

TPageLayoutSwitch::TPageLayoutSwitch(const TPerSlot<TWebBrowser*>& Panes, TPreferencesStore& Preferences,
                                     QObject* Parent)
    : QObject(Parent), FPanes(Panes) {
  for (std::size_t index = 0; index < FActions.size(); ++index) {
    FActions[index] = new QAction(QStringLiteral("Phone layout"), this);
    FActions[index]->setCheckable(true);
    connect(FActions[index], &QAction::toggled, this, [&Preferences, index](bool On) {
      Preferences.Change(
          [index, On](TPreferences& Now) { Now.Layout[index] = On ? TPageLayout::Phone : TPageLayout::Desktop; });
    });
  }
  Show(Preferences.Current(), false);
  FShown = Preferences.Subscribe([this](const TPreferences& Now) { Show(Now, true); });
}

void TPageLayoutSwitch::Show(const TPreferences& Now, bool Reload) {
  for (std::size_t index = 0; index < FPanes.size(); ++index) {
    const bool phone = Now.Layout[index] == TPageLayout::Phone;
    FActions[index]->setChecked(phone);
    TWebBrowser* pane = FPanes[index];
    if (pane->PhoneLayout() == phone) continue;
    pane->SetPhoneLayout(phone);
    if (Reload && !pane->url().isEmpty()) pane->reload();
  }
}
