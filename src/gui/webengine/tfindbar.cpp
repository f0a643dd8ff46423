#include "gui/webengine/tfindbar.h"

#include "gui/widgets/look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

constexpr int kHeight = 34;

}  // namespace

TFindBar::TFindBar(QWebEngineView* Pane)
    : TPaneStrip(Pane, TEdge::Bottom, kHeight, QMargins(6, 4, 6, 4)),
      FPane(Pane),
      FLine(new QLineEdit(this)),
      FCount(new QLabel(this)) {
  FLine->setFont(look::Calibri(16));
  FLine->setPlaceholderText(QStringLiteral("Find in page"));
  FLine->setAccessibleName(QStringLiteral("Find in page"));
  FLine->setAccessibleDescription(
      QStringLiteral("Finds these words in the page. Enter goes to the next match, Shift+Enter to the previous."));
  FLine->setClearButtonEnabled(true);
  FLine->installEventFilter(this);
  FCount->setFont(look::Calibri(16));
  look::SetTextColour(FCount, look::kLabelGrey);
  FCount->setMinimumWidth(64);
  FCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  AddControl(FLine, 1);
  AddControl(FCount);
  DescribeCloseBox(QStringLiteral("Close (Esc)"), QStringLiteral("Close find bar"),
                   QStringLiteral("Closes the find bar and clears the highlights (Esc)."));

  connect(FLine, &QLineEdit::textChanged, this, [this] { Find(false); });
  connect(Pane->page(), &QWebEnginePage::findTextFinished, this,
          [this](const QWebEngineFindTextResult& Result) { ShowResult(Result); });
  // The count is of a document that is gone once another one starts or its
  // renderer ends; the words stay, and Enter counts anew.
  connect(Pane->page(), &QWebEnginePage::loadStarted, FCount, &QLabel::clear);
  connect(Pane->page(), &QWebEnginePage::renderProcessTerminated, FCount, &QLabel::clear);
}

void TFindBar::Open() {
  FollowPane();
  show();
  raise();
  FLine->setFocus(Qt::ShortcutFocusReason);
  FLine->selectAll();
  if (!FLine->text().isEmpty()) Find(false);
}

void TFindBar::Close() {
  if (!isVisible()) return;
  hide();
  FPane->page()->findText(QString());
  FCount->clear();
  FPane->setFocus(Qt::OtherFocusReason);
}

QString TFindBar::CountText() const { return FCount->text(); }

void TFindBar::CloseBoxClicked() { Close(); }

bool TFindBar::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FLine && Event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(Event);
    if (key->key() == Qt::Key_Escape) {
      Close();
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Find(key->modifiers() & Qt::ShiftModifier);
      return true;
    }
  }
  return TPaneStrip::eventFilter(Watched, Event);
}

void TFindBar::Find(bool Backward) {
  const QString text = FLine->text();
  if (text.isEmpty()) {
    FPane->page()->findText(QString());
    FCount->clear();
    return;
  }
  FPane->page()->findText(text, Backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void TFindBar::ShowResult(const QWebEngineFindTextResult& Result) {
  if (!isVisible() || FLine->text().isEmpty()) return;
  FCount->setText(QStringLiteral("%1 of %2").arg(Result.activeMatch()).arg(Result.numberOfMatches()));
}
