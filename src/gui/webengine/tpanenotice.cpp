#include "gui/webengine/tpanenotice.h"

#include "gui/widgets/look.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

TPaneNotice::TPaneNotice(QWidget* Pane)
    : TPaneStrip(Pane, TEdge::Top, 0, QMargins(10, 6, 6, 6)), FText(new QLabel(this)), FAction(new QPushButton(this)) {
  setFrameShape(QFrame::Box);
  look::SetTextColour(this, look::kRule);  // the frame's colour
  look::SetTextColour(FText, Qt::black);
  setFocusPolicy(Qt::NoFocus);
  FText->setFont(look::Calibri(16));
  FText->setWordWrap(true);
  FText->setTextFormat(Qt::PlainText);
  FAction->setFont(look::Calibri(16));
  FAction->setFocusPolicy(Qt::NoFocus);
  FAction->setAccessibleName(QStringLiteral("Notice action"));
  FAction->setAccessibleDescription(QStringLiteral("Does what the notice offers for the page."));
  AddControl(FText, 1);
  AddControl(FAction);
  DescribeCloseBox(QStringLiteral("Close"), QStringLiteral("Close notice"), QStringLiteral("Puts the notice away."));

  connect(FAction, &QPushButton::clicked, this, [this] {
    const std::function<void()> run = std::move(FRun);
    Close();
    if (run) run();
  });
}

void TPaneNotice::Show(const QString& Text, const QString& ActionText, std::function<void()> Action) {
  FText->setText(Text);
  FAction->setText(ActionText);
  if (!ActionText.isEmpty()) FAction->setAccessibleName(ActionText);
  FAction->setVisible(!ActionText.isEmpty());
  FRun = std::move(Action);
  FollowPane();
  show();
  raise();
}

void TPaneNotice::Close() {
  FRun = nullptr;
  if (isHidden()) return;
  hide();
  Q_EMIT closed();
}

QString TPaneNotice::Text() const { return FText->text(); }

void TPaneNotice::CloseBoxClicked() { Close(); }
