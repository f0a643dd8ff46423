// The main window comes on the screen before the browser does: it paints
// with no view in it, keeps its native window when they come, and what was asked of the panes meanwhile (the start
// pages, a search typed and sent at once, the engines' warm-up while it was
// typed) is carried out once the views are there.

#include "enginesites.h"
#include "gui/webengine/twebbrowser.h"
#include "gui/widgets/tedit.h"
#include "gui/windows/tform3.h"
#include "guitestenv.h"

#include <QSet>
#include <QUrl>
#include <QWebEngineView>
#include <QtTest>

namespace {

// Counts the views in the watched widget at its first paint, and notes
// its native window.
class TFirstPaint : public QObject {
 public:
  bool Painted = false;
  qsizetype ViewsAtPaint = -1;
  WId Window = 0;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && !Painted) {
      Painted = true;
      ViewsAtPaint = Watched->findChildren<QWebEngineView*>().size();
      Window = static_cast<QWidget*>(Watched)->internalWinId();
    }
    return false;
  }
};

}  // namespace

class StartOrderTest : public QObject {
  Q_OBJECT

 private:
  QSet<QByteArray> FRobots;  // the hosts whose /robots.txt was asked for
  TEngineSites FSites{[this](const THttpRequest& Request) {
    if (QUrl(QString::fromLatin1(Request.Target)).path() == QLatin1String("/robots.txt")) FRobots.insert(Request.Host);
    return TTestHttpServer::NotFound();
  }};

 private Q_SLOTS:
  void cleanup() {
    QCOMPARE(FSites.Close(), QStringList());
    FRobots.clear();
  }

  void theWindowPaintsBeforeAnyViewAndTheStartPagesFollow() {
    TFirstPaint paint;
    qsizetype viewsBeforeShow = -1;
    QVERIFY(FSites.Open([&] {
      viewsBeforeShow = FSites.Form3().findChildren<QWebEngineView*>().size();
      FSites.Form3().installEventFilter(&paint);
    }));
    QCOMPARE(viewsBeforeShow, 0);
    QVERIFY(paint.Painted);
    QCOMPARE(paint.ViewsAtPaint, 0);
    // The start pages, asked for before the views existed, each on its
    // engine's site.
    const TPerSlot<QString> titles{QStringLiteral("Varnesk \u2013 Google"), QStringLiteral("Varnesk \u2013 Bing"),
                                   QStringLiteral("Varnesk \u2013 Yahoo")};
    const TPerSlot<TWebBrowser*> panes = FSites.Panes();
    for (std::size_t i = 0; i < panes.size(); ++i) {
      QCOMPARE(panes[i]->url().host(), TEngineSites::kHosts[i]);
      QCOMPARE(panes[i]->title(), titles[i]);
    }
    // The views came into the native window that painted first, not into
    // one made anew for them (which a window manager takes for a new window).
    QCOMPARE(FSites.Form3().internalWinId(), paint.Window);
    // Nothing was warmed up: nobody typed.
    QVERIFY(FRobots.isEmpty());
  }

  void aSearchSentBeforeTheViewsReachesEveryEngine() {
    bool viewsAtSearch = true;
    QVERIFY(FSites.Open([&] {
      TForm3& window = FSites.Form3();
      viewsAtSearch = window.WebBrowser1 || window.WebBrowser2 || window.WebBrowser3;
      QTest::keyClicks(window.Edit4, QStringLiteral("early bird"));
      QTest::keyClick(window.Edit4, Qt::Key_Return);
    }));
    QVERIFY(!viewsAtSearch);
    // Each engine shows its results, every pane counted complete, and the
    // words line emptied for the next search.
    QVERIFY(guitest::WaitFor([&] { return FSites.ShowsResults(QStringLiteral("early bird")); }));
    // The typing warmed each engine up once the browser was there.
    QVERIFY(guitest::WaitFor([&] { return FRobots.size() == 3; }));
    for (const QString& host : TEngineSites::kHosts) QVERIFY(FRobots.contains(host.toLatin1()));
  }
};

VARNESK_GUI_TEST_MAIN(StartOrderTest)
#include "startorder_test.moc"
