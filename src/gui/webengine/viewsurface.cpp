#include "gui/webengine/viewsurface.h"

#include <QQuickWidget>

namespace viewsurface {

void Prepare(QWidget& Window) {
  auto* quick = new QQuickWidget(&Window);
  quick->setObjectName(QStringLiteral("viewSurface"));
  quick->setFocusPolicy(Qt::NoFocus);
  quick->setAttribute(Qt::WA_TransparentForMouseEvents);
  quick->hide();
}

}  // namespace viewsurface
