#include "gui/widgets/tpanestrip.h"

#include "gui/widgets/look.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

TPaneStrip::TPaneStrip(QWidget* Pane, TEdge Edge, int Height, const QMargins& Margins)
    : QFrame(Pane), FEdge(Edge), FHeight(Height), FCloseBox(new QToolButton(this)) {
  // Light, as the main window's controls above the rule, whatever the desktop's palette.
  look::PinLight(this, look::kMainBackground);
  setAutoFillBackground(true);
  FCloseBox->setText(QStringLiteral("\u2715"));
  FCloseBox->setAutoRaise(true);
  FCloseBox->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(Margins);
  layout->addWidget(FCloseBox);
  Pane->installEventFilter(this);
  connect(FCloseBox, &QToolButton::clicked, this, [this] { CloseBoxClicked(); });
  hide();
}

void TPaneStrip::AddControl(QWidget* Control, int Stretch) {
  auto* row = static_cast<QHBoxLayout*>(layout());
  row->insertWidget(row->count() - 1, Control, Stretch);
}

void TPaneStrip::DescribeCloseBox(const QString& Tip, const QString& Name, const QString& Description) {
  FCloseBox->setToolTip(Tip);
  FCloseBox->setAccessibleName(Name);
  FCloseBox->setAccessibleDescription(Description);
}

void TPaneStrip::FollowPane() {
  const int width = parentWidget()->width();
  int height = FHeight;
  if (height == 0) height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
  setGeometry(0, FEdge == TEdge::Top ? 0 : parentWidget()->height() - height, width, height);
}

bool TPaneStrip::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == parentWidget() && Event->type() == QEvent::Resize && isVisible()) FollowPane();
  return QFrame::eventFilter(Watched, Event);
}
