#include "gui/windows/tform3.h"

#include "app/appname.h"
#include "app/datafolder.h"
#include "app/systemfolderaccess.h"
#include "engineslots/engineslots.h"
#include "gui/bridge/qtext.h"
#include "gui/bridge/weburl.h"
#include "gui/desktop/documentsfolder.h"
#include "gui/opengl/viewsurface.h"
#include "gui/widgets/errordisplay.h"
#include "gui/widgets/look.h"
#include "gui/widgets/pictures.h"
#include "gui/widgets/tedit.h"
#include "gui/widgets/tlinklabel.h"
#include "gui/windows/agreementtext.h"
#include "gui/windows/enginenames.h"
#include "gui/windows/enginetips.h"
#include "gui/windows/helppage.h"
#include "gui/windows/searchhistorycontrol.h"
#include "gui/windows/tapplicationstate.h"
#include "gui/windows/tcomparewindow.h"
#include "gui/windows/tcursortracker.h"
#include "gui/windows/tform1.h"
#include "gui/windows/twindowfit.h"
#include "gui/windows/windownames.h"
#include "panes/hoverfocus.h"
#include "panes/pagecompletion.h"
#include "panes/panelayout.h"
#include "search/optionboxes.h"
#include "search/querycomposer.h"
#include "search/searchdispatcher.h"
#include "search/searchform.h"
#include "search/searchwarmup.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <limits>

namespace {

constexpr int kPaneTop = 136;

QLabel* MakeLabel(const QString& Text, QWidget* Parent, int Left, int Top) {
  auto* label = new QLabel(Text, Parent);
  label->setFont(look::Calibri(13));
  look::PinLight(label, look::kMainBackground);
  look::SetTextColour(label, look::kLabelGrey);
  label->move(Left, Top);
  label->adjustSize();
  return label;
}

TEdit* MakeLine(QWidget* Parent, int Top) {
  auto* edit = new TEdit(Parent);
  edit->setFont(look::Calibri(19));
  look::PinLight(edit, look::kMainBackground);
  edit->setGeometry(24, Top, 729, 31);
  edit->SetAutoSelect(true);
  edit->setMaxLength(std::numeric_limits<int>::max());  // the encoder takes any length
  return edit;
}

QCheckBox* MakeBox(const QString& Text, QWidget* Parent, int Left, int Top, int Width, bool Checked) {
  auto* box = new QCheckBox(Text, Parent);
  box->setFont(look::Calibri(16));
  look::PinLight(box, look::kMainBackground);
  box->setGeometry(Left, Top, Width, 17);
  box->setChecked(Checked);
  return box;
}

QToolButton* MakeButton(const QString& Text, const QPixmap& Picture, QWidget* Parent, int Left, int Top) {
  auto* button = new QToolButton(Parent);
  button->setText(Text);
  button->setIcon(QIcon(Picture));
  button->setIconSize(Picture.size());
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRaise(true);
  button->setFont(look::Calibri(19));
  look::PinLight(button, look::kMainBackground);
  button->setGeometry(Left, Top, 113, 90);
  return button;
}

}  // namespace

TForm3::TForm3(TApplicationState& State, TResultViewsMaker MakeViews, TPreferencesStore& Preferences)
    : FState(State), FPreferences(Preferences), FMakeViews(std::move(MakeViews)) {
  setFont(look::Tahoma11());
  look::SetBackground(this, look::kMainBackground);
  resize(1264, 681);

  Label1 = MakeLabel(QStringLiteral("Words to search for:"), this, 24, 7);
  Edit4 = MakeLine(this, 28);
  Label2 = MakeLabel(QStringLiteral("None of these words:"), this, 24, 66);
  Edit5 = MakeLine(this, 85);

  SpeedButton1 = MakeButton(QStringLiteral("Search"), pictures::Search(), this, 776, 27);
  CheckBox1 = MakeBox(QStringLiteral(" Exact phrase"), this, 905, 30, 120, false);
  CheckBox2 = MakeBox(QStringLiteral(" Site search"), this, 905, 62, 120, false);

  Label7 = new TLinkLabel(QStringLiteral("Orvandel"), this);
  Label7->setFont(look::Calibri(16));
  look::PinLight(Label7, look::kMainBackground);
  Label7->SetColour(look::kLinkBlue);
  Label7->move(926, 90);
  Label7->adjustSize();
  Label7->resize(Label7->width(), 19);

  // Captioned by the engine names (SetSettingsWindow).
  CheckBox3 = MakeBox(QString(), this, 1039, 30, 90, true);
  CheckBox4 = MakeBox(QString(), this, 1039, 62, 90, true);
  CheckBox5 = MakeBox(QString(), this, 1039, 92, 90, true);
  SpeedButton2 = MakeButton(QStringLiteral("Settings"), pictures::Settings(), this, 1128, 28);

  Shape1 = new QWidget(this);
  look::SetBackground(Shape1, look::kRule);
  Shape1->setGeometry(0, 135, 1280, 1);

  setTabOrder(Edit4, Edit5);
  setTabOrder(Edit5, CheckBox1);
  setTabOrder(CheckBox1, CheckBox2);
  setTabOrder(CheckBox2, CheckBox3);
  setTabOrder(CheckBox3, CheckBox4);
  setTabOrder(CheckBox4, CheckBox5);

  Edit4->OnKeyPress = [this](char16_t& Key) { Edit4KeyPress(Key); };
  Edit5->OnKeyPress = [this](char16_t& Key) { Edit4KeyPress(Key); };
  Edit4->OnMouseEnter = [this] { Edit4MouseEnter(*this); };
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
  FOptionBoxes = std::make_unique<TOptionBoxes>(*this);
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { FOptionBoxes->CheckBox1Click(); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { FOptionBoxes->CheckBox2Click(); });
  for (QCheckBox* engine : {CheckBox3, CheckBox4, CheckBox5}) {
    connect(engine, &QCheckBox::toggled, this, [this] { FOptionBoxes->CheckBox1Click(); });
  }
  FComposer = std::make_unique<TQueryComposer>(FState.Search);
  FCompletion = std::make_unique<TPageCompletion>(Panes(), FState.PaneDone, FState.Settings, *this,
                                                  [this](int Slot) { return SearchCommand(Slot); });
  FCompletion->BindEvents();
  FDispatcher = std::make_unique<TSearchDispatcher>(Panes(), FState.PaneDone);
  Label7->OnClick = [this] { Label7Click(); };
  Label7->OnMouseEnter = [this] { Label7->SetColour(look::kLinkHover); };
  Label7->OnMouseLeave = [this] { Label7->SetColour(look::kLinkBlue); };
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, [] { helppage::Open(); });
  windownames::Describe(*this);

  FCursor = new TCursorTracker(this);
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          [this] { ApplicationEvents1Idle(); });
  new TWindowFit(*this, TWindowSize{kMinTrackWidth, kMinTrackHeight});
  Edit4->setFocus();
  auto* focusWords = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
  connect(focusWords, &QShortcut::activated, this, [this] {
    Edit4->setFocus(Qt::ShortcutFocusReason);
    Edit4->selectAll();
  });
  WireFeatures();
}

// The views come after the first paint; the native window, made at the
// first show, is made for them. Not sooner: until then OpenGL is starting
// in the background while the windows are built.
void TForm3::setVisible(bool Visible) {
  if (Visible && !testAttribute(Qt::WA_WState_Created)) viewsurface::Prepare(*this);
  QWidget::setVisible(Visible);
}

TForm3::~TForm3() = default;

void TForm3::WireFeatures() {
  FWarmUp = std::make_unique<TSearchWarmUp>(
      *this, [this](int Slot) { return SearchCommand(Slot); },
      [this](const std::u16string& Origin) {
        const QUrl url = WebUrl(QString::fromStdU16String(Origin));
        if (url.isEmpty()) return;
        if (FViews) {
          FViews->Preconnect(url);
        } else {
          FHeldPreconnects.push_back(url);
        }
      },
      FPreferences.Current().Preconnect);
  // Typing only: the program's own emptying of the line starts nothing.
  connect(Edit4, &QLineEdit::textEdited, this, [this] { FWarmUp->WordsEdited(); });
  SearchHistory = new TSearchHistoryControl(FPreferences, *Edit4, *Edit5, *CheckBox1, *CheckBox2, this);
}

QAction* TForm3::MakeCompareAction() {
  auto* compare = new QAction(QStringLiteral("Compare results"), this);
  compare->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  addAction(compare);
  connect(compare, &QAction::triggered, this, [this] {
    if (!FCompare) FCompare = new TCompareWindow(this);
    FCompare->SetRecord(FViews->Record(FState.Search.SearchText));
    FCompare->show();
    FCompare->raise();
    FCompare->activateWindow();
  });
  return compare;
}

void TForm3::ResultsCompared() {
  const TComparisonRecord now = FViews->Record(FState.Search.SearchText);
  TPerSlot<QStringList> lines;
  for (std::size_t slot = 0; slot < lines.size(); ++slot) lines[slot] = agreementtext::Lines(now, slot);
  enginetips::ShowAgreement({CheckBox3, CheckBox4, CheckBox5}, lines);
  if (FCompare) FCompare->SetRecord(now);
}

void TForm3::SetSettingsWindow(TForm1* Settings) {
  FSettings = Settings;
  if (!FSettings) return;
  enginetips::Follow({CheckBox3, CheckBox4, CheckBox5}, {FSettings->Edit1, FSettings->Edit2, FSettings->Edit3});
  FSettings->EngineNames->Follow(this,
                                 [this](int Slot, const QString& Name) { windownames::ShowEngine(*this, Slot, Name); });
  NameViews();
}

void TForm3::NameViews() {
  if (!FSettings || !FViews) return;
  TEngineNames* names = FSettings->EngineNames;
  FViews->NameEngines(names->Names());
  names->Follow(this, [this, names](int, const QString&) { FViews->NameEngines(names->Names()); });
}

void TForm3::CreateViews() {
  if (FViewsAsked) return;
  FViewsAsked = true;
  TResultViewsHost host;
  host.Window = this;
  host.Preferences = &FPreferences;
  host.Compare = MakeCompareAction();
  host.SearchFor = [this](const std::u16string& Text) {
    SetEdit4Text(Text);
    SpeedButton1Click();
  };
  host.ResultsCompared = [this] { ResultsCompared(); };
  Guarded([this, &host] { FViews = FMakeViews ? FMakeViews(host) : nullptr; });
  if (!FViews) {
    delete host.Compare;  // nothing to compare
    return;
  }
  const TPerSlot<TWebBrowser*> views = FViews->Views();
  WebBrowser1 = views[0];
  WebBrowser2 = views[1];
  WebBrowser3 = views[2];
  FormResize();
  for (const QUrl& origin : FHeldPreconnects) FViews->Preconnect(origin);
  FHeldPreconnects.clear();
  NameViews();
  for (int slot = 1; slot <= SlotCount; ++slot) FHeldPanes[SlotIndex(slot)].Attach(FViews->Pane(slot));
}

void TForm3::CreateViewsIn(int Ms, bool& Asked) {
  if (Asked) return;
  Asked = true;
  QTimer::singleShot(Ms, this, [this] { CreateViews(); });
}

std::u16string TForm3::SearchCommand(int Slot) const {
  return FSettings ? FSettings->SearchCommand(Slot) : std::u16string();
}

TBrowserPane& TForm3::Pane(int Slot) {
  return *Panes()[SlotIndex(Slot)];
}

TPerSlot<TBrowserPane*> TForm3::Panes() { return {&FHeldPanes[0], &FHeldPanes[1], &FHeldPanes[2]}; }

template <class Handler>
void TForm3::Guarded(Handler&& Run) {
  errordisplay::Guarded(std::forward<Handler>(Run));
}

void TForm3::FormCreate() {
  Guarded([this] {
    setWindowTitle(QText(MainWindowCaption));
    TSystemFolderAccess folders;
    FState.DataFolder = ResolveDataFolder(DocumentsFolder, folders);
  });
}

void TForm3::FormResize() {
  const TPaneLayout layout = TPaneLayout::ForClientWidth(width());
  Shape1->setGeometry(0, 135, layout.RuleWidth, 1);
  if (FViews) FViews->Place(layout, kPaneTop, std::max(0, height() - kPaneTop));
}

void TForm3::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  FormResize();
}

void TForm3::closeEvent(QCloseEvent* Event) {
  QWidget::closeEvent(Event);
  // The program ends with its main window, whatever else is shown: exit,
  // not quit, which would first ask the settings window to close, and it
  // refuses.
  QCoreApplication::exit(0);
}

void TForm3::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  CreateViewsIn(1000, FViewsAfterShow);
}

// The views come once the window is on the screen: the first paint has been
// sent to the window system by the time a zero timer runs.
void TForm3::paintEvent(QPaintEvent* Event) {
  QWidget::paintEvent(Event);
  CreateViewsIn(0, FViewsAfterPaint);
}

void TForm3::Edit4KeyPress(char16_t& Key) {
  if (Key == u'\r') {
    Key = 0;
    SpeedButton1Click();
  }
}

TSearchForm TForm3::ReadSearchForm() const {
  TSearchForm form;
  form.Words = Edit4->text().toStdU16String();
  form.Excluded = Edit5->text().toStdU16String();
  form.ExactPhrase = CheckBox1->isChecked();
  form.SiteSearch = CheckBox2->isChecked();
  for (int slot = 1; slot <= SlotCount; ++slot) {
    form.Engines[SlotIndex(slot)] = Checked(EngineCheckBox(slot));
    form.Commands[SlotIndex(slot)] = SearchCommand(slot);
  }
  return form;
}

void TForm3::SpeedButton1Click() {
  Guarded([this] {
    const TSearchForm form = ReadSearchForm();
    if (!FComposer->Compose(form)) return;
    FDispatcher->Dispatch(form, FState.Search.SearchText);
    FWarmUp->SearchDispatched();
    SearchHistory->SearchStarted(form);
  });
}

void TForm3::SpeedButton2Click() {
  if (!FSettings) return;
  FSettings->show();
  FSettings->raise();
  FSettings->activateWindow();
}

// The maker has no page of the program's own: its link opens the help page.
void TForm3::Label7Click() { helppage::Open(); }

QCheckBox* TForm3::CheckBox(TMainCheckBox Box) const {
  switch (Box) {
    case TMainCheckBox::CheckBox1: return CheckBox1;
    case TMainCheckBox::CheckBox2: return CheckBox2;
    case TMainCheckBox::CheckBox3: return CheckBox3;
    case TMainCheckBox::CheckBox4: return CheckBox4;
    case TMainCheckBox::CheckBox5: return CheckBox5;
  }
  return CheckBox5;
}

void TForm3::SetEdit4Text(const std::u16string& Text) { Edit4->setText(QString::fromStdU16String(Text)); }

void TForm3::SetEdit5Text(const std::u16string& Text) { Edit5->setText(QString::fromStdU16String(Text)); }

bool TForm3::Checked(TMainCheckBox Box) const { return CheckBox(Box)->isChecked(); }

void TForm3::SetChecked(TMainCheckBox Box, bool Checked) { CheckBox(Box)->setChecked(Checked); }

bool TForm3::Edit4Focused() const { return Edit4->hasFocus(); }

void TForm3::FocusEdit4() { Edit4->setFocus(Qt::OtherFocusReason); }

bool TForm3::MainWindowActive() const { return isActiveWindow(); }

void TForm3::ApplicationEvents1Idle() {
  // The error box of a failing pass runs a loop of its own, which blocks
  // and would start another pass inside this one.
  if (FInIdle) return;
  FInIdle = true;
  Guarded([this] {
    THoverContext context;
    context.SettingsWindowVisible = FSettings && FSettings->isVisible();
    context.MainWindowActive = isActiveWindow();
    const QPoint cursor = FCursor->Position();
    context.Cursor = TScreenPoint{cursor.x(), cursor.y()};
    context.Panes = Panes();
    bool done = false;
    ::ApplicationEvents1Idle(context, done);
  });
  FInIdle = false;
}
