// The views come from their module, loaded once the main window has
// painted: from the folder the program lies in they are made and load the
// start pages; from a folder without the module the window says why and
// goes on without them.

#include "gui/startup/viewsloader.h"
#include "gui/windows/tapplicationstate.h"
#include "gui/windows/tform1.h"
#include "gui/windows/tform3.h"
#include "guitestenv.h"

#include <QTemporaryDir>
#include <QtTest>

class ViewsLoaderTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TApplicationState> FState;
  std::unique_ptr<TForm3> FForm3;
  std::unique_ptr<TForm1> FForm1;

 private Q_SLOTS:
  void cleanup() { guitest::CloseWindows(FForm3, FForm1); }

  void theModuleMakesTheViews() {
    // The test lies next to the module, as the program does.
    guitest::OpenWindows(FState, FForm3, FForm1, viewsloader::Maker(QCoreApplication::applicationDirPath()));
    QCOMPARE(FForm3->WebBrowser1, nullptr);
    QVERIFY(guitest::ShowAndWaitForStartPages(*FForm3, *FState));
    QVERIFY(FForm3->WebBrowser1 && FForm3->WebBrowser2 && FForm3->WebBrowser3);
    QCOMPARE(guitest::TakeErrors(), QStringList());
  }

  void aMissingModuleIsReportedAndThePanesKeepHolding() {
    QTemporaryDir empty;
    guitest::OpenWindows(FState, FForm3, FForm1, viewsloader::Maker(empty.path()));
    FForm3->show();
    QStringList errors;
    QVERIFY(guitest::WaitFor([&] {
      errors += guitest::TakeErrors();
      return !errors.isEmpty();
    }));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith(QStringLiteral("The result panes cannot be shown: ")), qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(QStringLiteral(VARNESK_VIEWS_MODULE)), qPrintable(errors[0]));
    // Asked once: the second chance a second after the show asks no more.
    guitest::RunLoop(1500);
    QCOMPARE(guitest::TakeErrors(), QStringList());
    QCOMPARE(FForm3->WebBrowser1, nullptr);
    // A search still goes out to the panes, which hold it.
    FForm3->SetEdit4Text(u"red apple");
    FForm3->SpeedButton1Click();
    QVERIFY(FForm3->Pane(1).DocumentUrl().empty());
    QCOMPARE(guitest::TakeErrors(), QStringList());
  }
};

VARNESK_GUI_TEST_MAIN(ViewsLoaderTest)
#include "viewsloader_test.moc"
