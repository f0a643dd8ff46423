// Where the engines agree, with the real windows and panes: a loopback
// server plays Google, Bing and Yahoo under their own host names (Chromium
// maps every name to 127.0.0.1) and serves result pages with each engine's
// redirect-wrapped links; the marks give where else each result stands and
// name the engines as the commands do (a chosen preset renames them, with
// the engine boxes and labels), follow a pane to its next page and go when
// switched off; with scrolling together on, a wheel in one pane brings the
// others to the same fraction.

#include "gui/sharedresults/tscrolltogether.h"
#include "gui/sharedresults/tsharedresultsmarker.h"
#include "gui/webengine/twebbrowser.h"
#include "gui/widgets/tedit.h"
#include "gui/windows/presetbutton.h"
#include "gui/windows/tapplicationstate.h"
#include "gui/windows/tform1.h"
#include "gui/windows/tform3.h"
#include "guitestenv.h"
#include "preferences/preferencesstore.h"
#include "resultpages.h"
#include "testhttpserver.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QUrlQuery>
#include <QWheelEvent>

#include <memory>

namespace {

using guitest::Evaluate;
using resultpages::Pills;

struct TResult {
  const char* Id;
  const char* Target;
};

// Each engine's results for each query; ids name the expected marks.
const QMap<QByteArray, QList<TResult>> kResults = {
    {"google/rust",
     {{"wiki", "https://en.wikipedia.org/wiki/Rust_(programming_language)"},
      {"home", "https://www.rust-lang.org/"},
      {"alone", "https://only-google.example/rust"},
      {"own", "https://maps.google.com/maps?q=rust"}}},
    {"bing/rust",
     {{"wiki", "https://en.wikipedia.org/wiki/Rust_(programming_language)#History"},
      {"home", "http://rust-lang.org/?utm_source=bing"},
      {"alone", "https://only-bing.example/"}}},
    {"yahoo/rust",
     {{"wiki", "https://en.wikipedia.org/wiki/Rust_(programming_language)"},
      {"book", "https://doc.rust-lang.org/book/"},
      {"own", "https://images.search.yahoo.com/search/images?p=rust"}}},
    {"yahoo/book", {{"book", "https://doc.rust-lang.org/book/"}, {"home", "https://www.rust-lang.org"}}},
};

// Answers by the request's host name: result pages for the three engines,
// and /tall pages (any host) that are higher and wider than a pane.
THttpResponse Serve(const THttpRequest& Request) {
  const QUrl target(QString::fromLatin1("http://x" + Request.Target));
  const QUrlQuery query(target);
  THttpResponse response;
  if (target.path() == QLatin1String("/tall")) {
    response.Body = "<!doctype html><html><body style='margin:0'><div style='width:3000px;height:" +
                    query.queryItemValue(QStringLiteral("h")).toLatin1() + "px'>tall</div></body></html>";
    return response;
  }
  const QByteArray& host = Request.Host;
  const QByteArray engine = resultpages::EngineOf(host);
  const QByteArray words = query.queryItemValue(engine == "yahoo" ? QStringLiteral("p") : QStringLiteral("q")).toLatin1();
  QByteArray& body = response.Body;
  body = "<!doctype html><html><head><meta charset='utf-8'><title>" + words + " - " + engine +
         "</title></head><body style='font:14px/1.4 sans-serif;margin:12px'>"
         "<div><a id='settings' href='/preferences'>Settings</a> <a id='script' href='javascript:void(0)'>Tools</a>"
         "</div>";
  for (const TResult& result : kResults.value(engine + '/' + words)) {
    body += "<div style='margin:14px 0'><a id='" + QByteArray(result.Id) + "' href='" +
            resultpages::Wrapped(engine, result.Target) + "'><h3 style='margin:0;font-size:17px'>" + result.Target +
            "</h3></a><div style='color:#2a6a2a'>" + result.Target + "</div></div>";
  }
  body += "</body></html>";
  return response;
}

// [scrollX, scrollY, how far the page can scroll down].
QVariantList Position(TWebBrowser* Pane) {
  return Evaluate(Pane, QStringLiteral("[scrollX, scrollY, document.documentElement.scrollHeight - "
                                       "document.documentElement.clientHeight]"))
      .toList();
}

double Fraction(TWebBrowser* Pane) {
  const QVariantList position = Position(Pane);
  return position.value(1).toDouble() / position.value(2).toDouble();
}

void Wheel(TWebBrowser* Pane, int Notches) {
  QWidget* target = Pane->focusProxy() ? Pane->focusProxy() : Pane;
  const QPointF local(target->width() / 2, target->height() / 2);
  QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, -120 * Notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &wheel);
}

}  // namespace

class SharedResultsTest : public QObject {
  Q_OBJECT

 private:
  TTestHttpServer FServer{Serve};
  std::unique_ptr<TApplicationState> FState;
  std::unique_ptr<TForm3> FForm3;
  std::unique_ptr<TForm1> FForm1;

  QString Url(const char* Host, const QString& PathAndQuery) const {
    return FServer.Url(QLatin1String(Host), PathAndQuery);
  }

  std::array<TWebBrowser*, 3> Panes() const { return {FForm3->WebBrowser1, FForm3->WebBrowser2, FForm3->WebBrowser3}; }

  // Waits until every pane's marks read as expected; on a timeout the
  // comparison shows what they are.
  void ExpectMarks(const std::array<QString, 3>& Expected) {
    QCOMPARE(resultpages::AwaitMarks(Panes(), Expected), QStringList(Expected.begin(), Expected.end()).join(u'\n'));
  }

  QString Fractions() const {
    QStringList fractions;
    for (TWebBrowser* pane : Panes()) fractions << QString::number(Fraction(pane));
    return QStringLiteral("fractions ") + fractions.join(QLatin1Char(' '));
  }

  QString PreferencesText() const {
    QFile file(guitest::Home() + QStringLiteral("/Documents/Orvandel/Varnesk/varnesk.ini"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(FServer.Listen());
    QVERIFY(guitest::WriteSettings(Url("www.google.com", QStringLiteral("/search?q=")),
                                   Url("www.bing.com", QStringLiteral("/search?q=")),
                                   Url("search.yahoo.com", QStringLiteral("/search?p="))));
    guitest::OpenWindows(FState, FForm3, FForm1);
    QVERIFY(guitest::ShowAndWaitForStartPages(*FForm3, *FState));
  }

  void cleanupTestCase() { QCOMPARE(guitest::CloseWindows(FForm3, FForm1), QStringList()); }

  void contextMenuOffersTheSwitchesAndTheComparison() {
    QMenu menu;
    FForm3->WebBrowser2->OnContextMenu(menu);
    QStringList entries;
    for (const QAction* action : menu.actions()) {
      if (action->isSeparator()) continue;
      entries << QStringLiteral("%1|%2|%3|%4")
                     .arg(action->text(), action->shortcut().toString())
                     .arg(action->isCheckable())
                     .arg(action->isChecked());
    }
    QCOMPARE(entries, (QStringList{QStringLiteral("Compare results|Ctrl+Shift+C|0|0"),
                                   QStringLiteral("Scroll panes together|Ctrl+Shift+L|1|0"),
                                   QStringLiteral("Mark shared results||1|1"), QStringLiteral("Dim ads||1|1"),
                                   QStringLiteral("Phone layout||1|0")}));
  }

  void marksNameTheOtherEngines() {
    FForm3->Edit4->setText(QStringLiteral("rust"));
    FForm3->SpeedButton1Click();
    ExpectMarks({QStringLiteral("settings=, script=, wiki=B1 \u00B7 Y1, home=B2, alone=, own="),
                 QStringLiteral("settings=, script=, wiki=G1 \u00B7 Y1, home=G2, alone="),
                 QStringLiteral("settings=, script=, wiki=G1 \u00B7 B1, book=, own=")});
    // Each marked link has one marker, which says where else it stands,
    // named as the commands name the engines (here by their hosts, so the
    // letters go as far as tells them apart); the page's own scripts cannot
    // reach the marking code.
    QCOMPARE(Pills(FForm3->WebBrowser1),
             QStringLiteral("B1 \u00B7 Y1:Also www.bing.com #1, search.yahoo.com #1, B2:Also www.bing.com #2"));
    QCOMPARE(Evaluate(FForm3->WebBrowser1, QStringLiteral("typeof varneskShared")), QVariant(QStringLiteral("undefined")));
  }

  void marksFollowANewPage() {
    FForm3->WebBrowser3->Navigate(Url("search.yahoo.com", QStringLiteral("/search?p=book")).toStdU16String());
    ExpectMarks({QStringLiteral("settings=, script=, wiki=B1, home=B2 \u00B7 Y2, alone=, own="),
                 QStringLiteral("settings=, script=, wiki=G1, home=G2 \u00B7 Y2, alone="),
                 QStringLiteral("settings=, script=, book=, home=G2 \u00B7 B2")});
    QCOMPARE(Evaluate(FForm3->WebBrowser1, QStringLiteral("document.querySelectorAll('varnesk-mark').length")),
             QVariant(2));
  }

  void marksSwitchOffAndOnWithoutMovingThePage() {
    const QString boxes = QStringLiteral(
        "Array.from(document.querySelectorAll('a,div'), e => { const r = e.getBoundingClientRect();"
        " return [r.left, r.top, r.width, r.height].join(' '); }).join('; ') + ' / ' +"
        " document.documentElement.scrollWidth + 'x' + document.documentElement.scrollHeight");
    const QString marked = QStringLiteral("document.querySelectorAll('varnesk-mark').length");
    const QVariant withMarks = Evaluate(FForm3->WebBrowser1, boxes);
    QAction* action = FForm3->findChild<TSharedResultsMarker*>()->Action();

    action->trigger();
    ExpectMarks({QStringLiteral("settings=, script=, wiki=, home=, alone=, own="),
                 QStringLiteral("settings=, script=, wiki=, home=, alone="),
                 QStringLiteral("settings=, script=, book=, home=")});
    QCOMPARE(Evaluate(FForm3->WebBrowser1, marked), QVariant(0));
    QCOMPARE(Evaluate(FForm3->WebBrowser1, boxes), withMarks);
    QVERIFY(!guitest::Preferences().Current().MarkSharedResults);
    QTRY_VERIFY(PreferencesText().contains(QStringLiteral("MarkSharedResults=false")));

    action->trigger();
    ExpectMarks({QStringLiteral("settings=, script=, wiki=B1, home=B2 \u00B7 Y2, alone=, own="),
                 QStringLiteral("settings=, script=, wiki=G1, home=G2 \u00B7 Y2, alone="),
                 QStringLiteral("settings=, script=, book=, home=G2 \u00B7 B2")});
    QCOMPARE(Evaluate(FForm3->WebBrowser1, marked), QVariant(2));
    QTRY_VERIFY(PreferencesText().contains(QStringLiteral("MarkSharedResults=true")));

    // The switch shows what the preferences hold, whoever changes them.
    guitest::Preferences().Change([](TPreferences& Value) { Value.MarkSharedResults = false; });
    QVERIFY(!action->isChecked());
    QVERIFY(guitest::WaitFor([&] { return Evaluate(FForm3->WebBrowser1, marked) == QVariant(0); }));
    // The tests after this one read the marks.
    guitest::Preferences().Change([](TPreferences& Value) { Value.MarkSharedResults = true; });
    QVERIFY(action->isChecked());
  }

  // A preset chosen in slot 3 names its engine wherever slot 3's engine is
  // named: in full where the name fits the design's room, else cut with an
  // ellipsis and whole in the tooltip and to screen readers.
  void aChosenPresetNamesTheEngineEverywhere_data() {
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("fits");
    QTest::newRow("short name") << "Qwant" << true;
    QTest::newRow("long name") << "DuckDuckGo" << false;
  }

  void aChosenPresetNamesTheEngineEverywhere() {
    QFETCH(QString, preset);
    QFETCH(bool, fits);
    const QString command = FForm1->Edit3->text();
    QAction* choice = nullptr;
    for (QAction* action : FForm1->PresetButtons[2]->menu()->actions()) {
      if (action->text() == preset) choice = action;
    }
    QVERIFY(choice);
    choice->trigger();

    QCOMPARE(FForm3->CheckBox5->accessibleName(), preset);
    QCOMPARE(FForm3->WebBrowser3->accessibleName(), preset + QStringLiteral(" results"));
    QCOMPARE(FForm1->Edit3->accessibleName(), preset + QStringLiteral(" search command"));
    QCOMPARE(FForm1->Edit6->accessibleName(), preset + QStringLiteral(" scroll distance"));
    const QString caption = FForm3->CheckBox5->text();
    const QString label = FForm1->Label4->text();
    if (fits) {
      QCOMPARE(caption, QStringLiteral(" ") + preset);
      QCOMPARE(label, preset);
      QCOMPARE(FForm1->Label4->toolTip(), QString());
    } else {
      QVERIFY2(caption.endsWith(u'\u2026') && preset.startsWith(caption.mid(1).chopped(1)) && caption.size() > 4,
               qPrintable(caption));
      QVERIFY2(label.endsWith(u'\u2026') && preset.startsWith(label.chopped(1)) && label.size() > 4, qPrintable(label));
      QCOMPARE(FForm1->Label4->toolTip(), preset);
    }
    // Neither runs into the next control.
    QVERIFY(FForm1->Label4->geometry().right() < FForm1->Edit6->x());
    QVERIFY(FForm3->CheckBox5->fontMetrics().horizontalAdvance(caption) < FForm3->CheckBox5->width());
    QVERIFY(guitest::WaitFor([&] { return Pills(FForm3->WebBrowser1).endsWith(preset + QStringLiteral(" #2")); }));
    QCOMPARE(Pills(FForm3->WebBrowser1), QStringLiteral("B1:Also www.bing.com #1, B2 \u00B7 %1:Also www.bing.com #2, %2 #2")
                                             .arg(preset.left(1) + QStringLiteral("2"), preset));

    FForm1->Edit3->setText(command);
    QCOMPARE(FForm3->CheckBox5->accessibleName(), QStringLiteral("search.yahoo.com"));
    QVERIFY(guitest::WaitFor(
        [&] { return Pills(FForm3->WebBrowser1).endsWith(QStringLiteral("search.yahoo.com #2")); }));
  }

  void scrollingTogetherFollowsTheWheel() {
    const std::array<int, 3> heights{4000, 2500, 9000};
    for (std::size_t i = 0; i < 3; ++i) {
      Panes()[i]->Navigate(Url("www.example.org", QStringLiteral("/tall?h=%1").arg(heights[i])).toStdU16String());
    }
    QVERIFY(guitest::WaitFor([&] {
      const auto& done = FState->PaneDone;
      return done.PaneDone(1) && done.PaneDone(2) && done.PaneDone(3) &&
             Position(FForm3->WebBrowser3).value(2).toInt() > 8000;
    }));
    const QVariantList start2 = Position(FForm3->WebBrowser2);
    const QVariantList start3 = Position(FForm3->WebBrowser3);

    // Off: a wheel moves its own pane only.
    Wheel(FForm3->WebBrowser1, 3);
    QVERIFY(guitest::WaitFor([&] { return Position(FForm3->WebBrowser1).value(1).toInt() > 0; }));
    guitest::RunLoop(500);
    QCOMPARE(Position(FForm3->WebBrowser2), start2);
    QCOMPARE(Position(FForm3->WebBrowser3), start3);

    // On, by its shortcut: the others follow to the same fraction; the
    // horizontal auto-scroll stays as it was.
    FForm3->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm3.get()));
    QTest::keyClick(FForm3->Edit4, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(guitest::Preferences().Current().ScrollTogether);
    QTRY_VERIFY(PreferencesText().contains(QStringLiteral("ScrollTogether=true")));
    Wheel(FForm3->WebBrowser1, 5);
    const auto together = [&] {
      const double source = Fraction(FForm3->WebBrowser1);
      return source > 0.1 && std::abs(Fraction(FForm3->WebBrowser2) - source) < 0.005 &&
             std::abs(Fraction(FForm3->WebBrowser3) - source) < 0.005;
    };
    QVERIFY2(guitest::WaitFor(together), qPrintable(Fractions()));
    guitest::RunLoop(1000);
    QVERIFY2(together(), qPrintable(Fractions()));
    QCOMPARE(Position(FForm3->WebBrowser2).value(0), start2.value(0));
    QCOMPARE(Position(FForm3->WebBrowser3).value(0), start3.value(0));

    // A pane that followed leads in turn, and nothing echoes back.
    const QVariant before = Position(FForm3->WebBrowser1).value(1);
    Wheel(FForm3->WebBrowser3, 20);
    QVERIFY2(guitest::WaitFor([&] { return Fraction(FForm3->WebBrowser1) > 0.2 && together(); }),
             qPrintable(Fractions()));
    guitest::RunLoop(1000);
    QVERIFY2(together(), qPrintable(Fractions()));
    QVERIFY(Position(FForm3->WebBrowser1).value(1).toInt() > before.toInt());

    // A page that loads (and so jumps to its top) is no scroll of the user's.
    const QVariantList held1 = Position(FForm3->WebBrowser1);
    const QVariantList held3 = Position(FForm3->WebBrowser3);
    FState->PaneDone.PaneDone(2) = false;
    FForm3->WebBrowser2->Navigate(Url("www.example.org", QStringLiteral("/tall?h=6000")).toStdU16String());
    QVERIFY(guitest::WaitFor([&] { return FState->PaneDone.PaneDone(2); }));
    guitest::RunLoop(1000);
    QCOMPARE(Position(FForm3->WebBrowser2).value(1), QVariant(0));
    QCOMPARE(Position(FForm3->WebBrowser1), held1);
    QCOMPARE(Position(FForm3->WebBrowser3), held3);

    // Off again, by the shortcut from inside a pane.
    FForm3->WebBrowser2->setFocus();
    QTest::keyClick(FForm3->WebBrowser2->focusProxy(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!guitest::Preferences().Current().ScrollTogether);
  }
};

VARNESK_GUI_TEST_MAIN_ON_LOOPBACK(SharedResultsTest)

#include "sharedresults_test.moc"
