// TForm3: the main window: the two input lines, the option and engine boxes,
// the Search and Settings buttons, the maker's link and the three result
// panes under the rule. F1 opens the help page. The controls above the rule
// keep the light design under any desktop palette; the panes' pages keep
// their own colours.
//
// The window owns its widgets and wires their signals to handlers; the rules
// those handlers follow (composition, dispatch, pane layout, page
// completion, hover focus) live in the core libraries. The search action
// hands composition and dispatch the search form, read once from the
// widgets; the other rules reach the widgets through TMainWindowView.
// Created once at start-up; closing it ends the program.
//
// The window shows before the browser engine starts, or even loads: the
// three views, the features on them and the profile whose making starts the
// engine come right after its first paint (CreateViews), from the views'
// maker (resultviews.h). Until then each pane is a THeldPane, which holds
// the page asked for last and hands it to its view, and the engines'
// warm-up holds the origins asked for.
#pragma once

#include "gui/resultviews/resultviews.h"
#include "panes/browserpane.h"
#include "panes/heldpane.h"
#include "panes/mainwindowview.h"
#include "preferences/preferencesstore.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QToolButton;
class TApplicationState;
class TCompareWindow;
class TCursorTracker;
class TEdit;
class TForm1;
class TLinkLabel;
class TOptionBoxes;
class TPageCompletion;
class TQueryComposer;
class TSearchDispatcher;
struct TSearchForm;
class TSearchHistoryControl;
class TSearchWarmUp;
class TWebBrowser;

class TForm3 : public QWidget, public TMainWindowView {
  Q_OBJECT
 public:
  // Creates every control but the views and wires it, with the features the
  // preferences set up; the start-up (startup.h) runs FormCreate next.
  // MakeViews makes the views once the window has painted. State and
  // Preferences must outlive the window.
  TForm3(TApplicationState& State, TResultViewsMaker MakeViews, TPreferencesStore& Preferences);
  ~TForm3() override;

  // The first show makes the native window ready for the views.
  void setVisible(bool Visible) override;

  // The settings window, shown by the Settings button and read by the
  // searches and the hover pass; its command boxes name the engines here.
  // Set once, before the message loop, after ApplyPreferences.
  void SetSettingsWindow(TForm1* Settings);

  TBrowserPane& Pane(int Slot);
  // The panes of slots 1 to 3: WebBrowser1 to WebBrowser3 once they exist,
  // what is asked of them held until then.
  TPerSlot<TBrowserPane*> Panes();

  // Has the three views made, with the features on them, and hands them
  // what their panes held; once, and later calls do nothing. A maker that
  // fails shows its error, and the panes go on holding. The window calls it
  // right after its first paint, or a second after it was shown should it
  // not paint (shown minimised).
  void CreateViews();

  // Handlers.
  void FormCreate();
  void FormResize();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void Edit4KeyPress(char16_t& Key);
  void Label7Click();
  void ApplicationEvents1Idle();

  // TMainWindowView
  void SetEdit4Text(const std::u16string& Text) override;
  void SetEdit5Text(const std::u16string& Text) override;
  bool Checked(TMainCheckBox Box) const override;
  void SetChecked(TMainCheckBox Box, bool Checked) override;
  bool Edit4Focused() const override;
  void FocusEdit4() override;
  bool MainWindowActive() const override;

  // The controls, named as in the window design; the views, which the
  // views' object owns and places, are null until CreateViews.
  TWebBrowser* WebBrowser3 = nullptr;
  TWebBrowser* WebBrowser1 = nullptr;
  TWebBrowser* WebBrowser2 = nullptr;
  TEdit* Edit4 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QWidget* Shape1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  TEdit* Edit5 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QCheckBox* CheckBox5 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  TLinkLabel* Label7 = nullptr;
  // Up and Down through earlier searches, and the words line's history menu.
  TSearchHistoryControl* SearchHistory = nullptr;

  // The smallest outer size (frame included) the window may be made, where
  // its screen has room for it (twindowfit.h).
  static constexpr int kMinTrackWidth = 1280;
  static constexpr int kMinTrackHeight = 720;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  QCheckBox* CheckBox(TMainCheckBox Box) const;
  // The search command of engine slot 1, 2 or 3 in the settings window.
  std::u16string SearchCommand(int Slot) const;
  // The lines, the boxes and the search commands as they stand now.
  TSearchForm ReadSearchForm() const;
  // The features the preferences set up that need no view: the warm-up and
  // the search history.
  void WireFeatures();
  // The engines' names on the views and their marks, once both the views
  // and the settings window are there.
  void NameViews();
  // Has CreateViews run after Ms milliseconds (once per Ms asked).
  void CreateViewsIn(int Ms, bool& Asked);
  // The "Compare results" action (Ctrl+Shift+C), which opens the Compare
  // view, for the views' menus.
  QAction* MakeCompareAction();
  // The views compared their results anew: the engines' agreement in the
  // engine boxes' tooltips, and in the Compare view.
  void ResultsCompared();
  // Runs a handler; an error that escapes it goes to the standard error display.
  template <class Handler>
  void Guarded(Handler&& Run);

  TApplicationState& FState;
  TPreferencesStore& FPreferences;
  TForm1* FSettings = nullptr;
  TResultViewsMaker FMakeViews;
  // The panes before the views whose events they hear, and both before the
  // rules that hold them: each goes after what uses it.
  TPerSlot<THeldPane> FHeldPanes;
  std::unique_ptr<TResultViews> FViews;
  std::vector<QUrl> FHeldPreconnects;  // origins to warm up once the views are there
  bool FViewsAsked = false;
  bool FViewsAfterPaint = false;
  bool FViewsAfterShow = false;
  std::unique_ptr<TOptionBoxes> FOptionBoxes;
  std::unique_ptr<TQueryComposer> FComposer;
  std::unique_ptr<TPageCompletion> FCompletion;
  std::unique_ptr<TSearchDispatcher> FDispatcher;
  std::unique_ptr<TSearchWarmUp> FWarmUp;
  TCursorTracker* FCursor = nullptr;
  TCompareWindow* FCompare = nullptr;  // made on first use
  bool FInIdle = false;
};
