#include "gui/webengine/viewsurface.h"

#include "gui/webengine/glsharecontext.h"

#include <QQuickWidget>

namespace viewsurface {

void Prepare(QWidget& Window) {
  const QString name = QStringLiteral("viewSurface");
  if (Window.findChild<QQuickWidget*>(name, Qt::FindDirectChildrenOnly)) return;
  glsharecontext::Await();
  auto* quick = new QQuickWidget(&Window);
  quick->setObjectName(name);
  quick->setFocusPolicy(Qt::NoFocus);
  quick->setAttribute(Qt::WA_TransparentForMouseEvents);
  quick->hide();
}

}  // namespace viewsurface
