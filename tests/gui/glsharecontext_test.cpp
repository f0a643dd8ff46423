// The OpenGL context that the views and the main window's composition
// share, made in the background from inside QApplication's constructor: it
// is there and usable once awaited, belongs to the UI thread, and a program
// that ends before awaiting it (a second copy that bows out) ends cleanly
// and frees it. Each case makes its own QApplication.

#include "gui/opengl/glsharecontext.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QtTest>

namespace {

int Argc = 1;
char Name[] = "glsharecontext_test";
char* Argv[] = {Name, nullptr};

}  // namespace

class GlShareContextTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aProgramThatEndsBeforeAwaitingFreesTheContext() {
    {
      QApplication application(Argc, Argv);
      QVERIFY(QOpenGLContext::globalShareContext());
    }
    QCOMPARE(QOpenGLContext::globalShareContext(), nullptr);
  }

  void theAwaitedContextIsMadeSharedAndTheUiThreads() {
    QApplication application(Argc, Argv);
    glsharecontext::Await();
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    QVERIFY(shared);
    QVERIFY(shared->isValid());
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    QCOMPARE(shared->thread(), application.thread());
    QCOMPARE(shared->shareGroup()->thread(), application.thread());
    // A context made later on the UI thread shares with it, as the main
    // window's composition and the views' contexts do.
    QOpenGLContext own;
    own.setShareContext(shared);
    QVERIFY(own.create());
    QVERIFY(QOpenGLContext::areSharing(&own, shared));
  }
};

int main(int argc, char** argv) {
  glsharecontext::MakeInBackground();
  GlShareContextTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "glsharecontext_test.moc"
