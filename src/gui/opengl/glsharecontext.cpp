#include "gui/opengl/glsharecontext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>

#include <thread>

// Qt's hook for the context that every shared OpenGL context joins: exported
// for its own modules (Qt WebEngine sets it the same way), in no public
// header.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace glsharecontext {

namespace {

QOpenGLContext* Shared = nullptr;

std::thread& Maker() {
  static std::thread maker;
  return maker;
}

// Runs as QApplication ends, also when it ends before Await (a second copy
// of the program that bows out): waits for the maker, then frees the
// context while the window system is still connected.
void Release() {
  Await();
  if (qt_gl_global_share_context() == Shared) qt_gl_set_global_share_context(nullptr);
  delete Shared;
  Shared = nullptr;
}

// Runs inside QApplication's constructor, once the window system is
// connected. Qt WebEngine, loaded with the views or linked in (tests), then
// leaves the context that is set alone.
void Reserve() {
  if (qt_gl_global_share_context()) return;
  Shared = new QOpenGLContext;
  Shared->setFormat(QSurfaceFormat::defaultFormat());
  qt_gl_set_global_share_context(Shared);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  qAddPostRoutine(Release);
  const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  if (!x11 || qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
    Shared->create();
    return;
  }
  Maker() = std::thread([context = Shared, ui = QThread::currentThread()] {
    context->create();
    // Made on this thread, the context's group would belong to a thread
    // that ends.
    if (QOpenGLContextGroup* group = context->shareGroup()) group->moveToThread(ui);
  });
}

}  // namespace

void MakeInBackground() { qAddPreRoutine(Reserve); }

void Await() {
  if (Maker().joinable()) Maker().join();
}

}  // namespace glsharecontext
