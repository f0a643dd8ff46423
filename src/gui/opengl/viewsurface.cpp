#include "gui/opengl/viewsurface.h"

#include "gui/opengl/glsharecontext.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>

namespace viewsurface {

namespace {

// Whether windows here composite OpenGL widgets: a desktop platform with
// OpenGL. Elsewhere ("offscreen", "minimal", a frame buffer) the views draw
// in software and the window in memory, and an OpenGL widget would end the
// program at the first paint; a platform not known here gets no surface,
// at worst a window made anew when the views come.
bool ComposesOnGpu() {
  const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  if (!shared || !shared->isValid()) return false;
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")) ||
         platform == QLatin1String("windows") || platform == QLatin1String("cocoa") ||
         platform == QLatin1String("eglfs");
}

}  // namespace

void Prepare(QWidget& Window) {
  const QString name = QStringLiteral("viewSurface");
  if (Window.findChild<QOpenGLWidget*>(name, Qt::FindDirectChildrenOnly)) return;
  glsharecontext::Await();
  if (!ComposesOnGpu()) return;
  auto* surface = new QOpenGLWidget(&Window);
  surface->setObjectName(name);
  surface->setFocusPolicy(Qt::NoFocus);
  surface->setAttribute(Qt::WA_TransparentForMouseEvents);
  surface->hide();
}

}  // namespace viewsurface
