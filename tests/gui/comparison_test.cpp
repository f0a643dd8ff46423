// Comparing the engines' results, with the real windows and panes: a
// loopback server plays Google, Bing and Yahoo under their own host names
// (Chromium maps every name to 127.0.0.1) with result pages shaped like
// theirs, ads included (an ad block, an ad click, an ad label). The marks
// give the other engines' ranks with the ads left out, the ads are dimmed
// while "Dim ads" is on, a click on a mark (or the menu's entry) brings the
// result into view in the other panes and only there, the engine boxes'
// tooltips carry the agreement figures, and the Compare view shows and
// exports the comparison. The marks keep off the titles' text in a narrow
// pane and on a right-to-left page.

#include "comparison/agreement.h"
#include "comparison/recordexport.h"
#include "gui/sharedresults/tsharedresultsmarker.h"
#include "gui/webengine/twebbrowser.h"
#include "gui/widgets/tedit.h"
#include "gui/windows/enginetips.h"
#include "gui/windows/tapplicationstate.h"
#include "gui/windows/tcomparewindow.h"
#include "gui/windows/tform1.h"
#include "gui/windows/tform3.h"
#include "guitestenv.h"
#include "preferences/preferencesstore.h"
#include "resultpages.h"
#include "testhttpserver.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace {

using guitest::Evaluate;
using resultpages::Pills;

enum class TKind { Organic, BlockAd, LabelAd, ClickAd };

struct TItem {
  QByteArray Id;
  QByteArray Target;
  QString Title;
  TKind Kind = TKind::Organic;
};

const QString kBook = QStringLiteral(
    "The Rust Programming Language: the official book, from installing the tools to writing safe concurrent "
    "programs, with every chapter online");
const QString kShop = QStringLiteral("Rust Shop, \"official\" store");
const QByteArray kWiki = "https://en.wikipedia.org/wiki/Rust_(programming_language)";
const QString kWikiTitle = QStringLiteral("Rust (programming language) - Wikipedia");

// Results that every engine shows, in its own order, with long titles (for
// the placement of the marks): Google shows them 1..7, Bing in reverse,
// Yahoo from the fourth on. In right-to-left script for the "rtl" query.
QList<TItem> SharedPage(const QByteArray& Engine, bool RightToLeft) {
  QList<TItem> all;
  for (int i = 1; i <= 7; ++i) {
    QString title =
        RightToLeft ? QStringLiteral("\u05EA\u05D5\u05E6\u05D0\u05D4 %1:").arg(i) : QStringLiteral("Result %1:").arg(i);
    for (int word = 0; word < 6 + i * 3; ++word) {
      title +=
          RightToLeft ? QStringLiteral(" \u05DE\u05D9\u05DC\u05D4%1").arg(word) : QStringLiteral(" word%1").arg(word);
    }
    all.append({"r" + QByteArray::number(i), "https://site" + QByteArray::number(i) + ".example/page", title});
  }
  if (Engine == "bing") std::reverse(all.begin(), all.end());
  if (Engine == "yahoo") std::rotate(all.begin(), all.begin() + 3, all.end());
  return all;
}

QList<TItem> Page(const QByteArray& Engine, const QByteArray& Words) {
  if (Words == "long" || Words == "rtl") return SharedPage(Engine, Words == "rtl");
  if (Engine == "google") {
    return {{"ad", "https://rustshop.example/", QStringLiteral("Rust Shop - Official Store"), TKind::BlockAd},
            {"wiki", kWiki, kWikiTitle},
            {"home", "https://www.rust-lang.org/", QStringLiteral("Rust Programming Language")},
            {"book", "https://doc.rust-lang.org/book/", kBook},
            {"alone", "https://only-google.example/", QStringLiteral("Only on Google")},
            {"aclk", "https://www.googleadservices.com/pagead/aclk?sa=L&adurl=https://rustshop.example/",
             QStringLiteral("Rust Shop"), TKind::ClickAd}};
  }
  if (Engine == "bing") {
    return {{"ad", "https://www.bing.com/aclk?ld=e8&u=https://rustshop.example/", QStringLiteral("Rust Shop"),
             TKind::BlockAd},
            {"home", "https://www.rust-lang.org/", QStringLiteral("Rust Programming Language")},
            {"shop", "https://rustshop.example/", kShop},
            {"wiki", kWiki, kWikiTitle}};
  }
  return {{"ad", "https://www.rust-lang.org/", QStringLiteral("Rust Programming Language"), TKind::LabelAd},
          {"book", "https://doc.rust-lang.org/book/", kBook},
          {"wiki", kWiki, kWikiTitle},
          {"only", "https://only-yahoo.example/", QStringLiteral("Only on Yahoo")}};
}

QByteArray Text(const QString& Text) { return Text.toHtmlEscaped().toUtf8(); }

QByteArray Href(const QByteArray& Engine, const TItem& Item) {
  return Item.Kind == TKind::Organic ? resultpages::Wrapped(Engine, Item.Target)
                                     : QByteArray(Item.Target).replace("&", "&amp;");
}

// A result as Engine lays it out: Google's heading inside the link above the
// address, Bing's link inside its heading, Yahoo's in a title block; far
// apart, so that bringing one into view scrolls.
QByteArray Result(const QByteArray& Engine, const TItem& Item) {
  const QByteArray link = "<a id='" + Item.Id + "' href='" + Href(Engine, Item) + "'>";
  const QByteArray snippet = "<p style='margin:4px 0'>The snippet of " + Item.Target + " as the engine quotes it.</p>";
  if (Engine == "google") {
    return "<div class='g' style='margin:0 0 260px'><div class='yuRUbf'>" + link +
           "<br><h3 style='font-size:20px;margin:0'>" + Text(Item.Title) + "</h3><div><cite>" + Item.Target +
           "</cite></div></a></div>" + snippet + "</div>";
  }
  if (Engine == "bing") {
    return "<li class='b_algo' style='margin:0 0 260px'><h2 style='font-size:20px;margin:0'>" + link +
           Text(Item.Title) + "</a></h2><div class='b_caption'>" + snippet + "</div></li>";
  }
  return "<li style='margin:0 0 260px'><div class='dd algo'><div class='compTitle'><h3 "
         "style='font-size:20px;margin:0'>" +
         link + Text(Item.Title) + "</a></h3></div><div class='compText'>" + snippet + "</div></div></li>";
}

QByteArray Ad(const QByteArray& Engine, const TItem& Item) {
  const QByteArray link = "<a id='" + Item.Id + "' href='" + Href(Engine, Item) + "'>";
  switch (Item.Kind) {
    case TKind::BlockAd:
      if (Engine == "google") {
        return "<div id='tads'><div data-text-ad>" + link + "<div role='heading'>" + Text(Item.Title) +
               "</div></a><span>Sponsored</span><p>Buy now.</p></div></div>";
      }
      return "<li class='b_ad' style='opacity:0.9'><h2>" + link + Text(Item.Title) + "</a></h2><p>Buy now.</p></li>";
    case TKind::LabelAd:
      return "<li><div class='dd'><div class='compTitle'><span> Ad </span><h3>" + link + Text(Item.Title) +
             "</a></h3></div><p>Buy now.</p></div></li>";
    case TKind::ClickAd:
      return "<div id='rhs'>" + link + Text(Item.Title) + "</a></div>";
    case TKind::Organic:
      break;
  }
  return {};
}

THttpResponse Serve(const THttpRequest& Request) {
  const QUrl target(QString::fromLatin1("http://x" + Request.Target));
  const QByteArray engine = resultpages::EngineOf(Request.Host);
  const QByteArray words =
      QUrlQuery(target).queryItemValue(engine == "yahoo" ? QStringLiteral("p") : QStringLiteral("q")).toLatin1();
  QByteArray top;
  QByteArray results;
  QByteArray bottom;
  for (const TItem& item : Page(engine, words)) {
    if (item.Kind == TKind::Organic) {
      results += Result(engine, item);
    } else {
      (item.Kind == TKind::ClickAd ? bottom : top) += Ad(engine, item);
    }
  }
  // Google's sitelinks: two columns under the first result.
  if (engine == "google" && words == "long") {
    results += "<table style='width:100%'><tr><td><h3 style='font-size:18px;margin:0'><a id='s1' href='" +
               resultpages::Wrapped(engine, "https://site8.example/docs") +
               "'>Documentation, guides and the reference of every part</a></h3></td>"
               "<td><h3 style='font-size:18px;margin:0'><a id='s2' href='" +
               resultpages::Wrapped(engine, "https://site9.example/forum") +
               "'>Community forum with questions and answers</a></h3></td></tr></table>";
  }
  if (engine == "bing" && words == "long") {
    for (const char* site : {"https://site8.example/docs", "https://site9.example/forum"}) {
      results += Result(engine, {"x" + QByteArray(site).mid(12, 1), site, QStringLiteral("Elsewhere")});
    }
  }
  // Bing and Yahoo list their ads with the results, Google above them.
  const bool google = engine == "google";
  const QByteArray list = google ? QByteArray("<div id='search'>" + results + "</div>")
                                 : "<ol" + QByteArray(engine == "bing" ? " id='b_results'" : "") +
                                       " style='list-style:none;padding:0'>" + top + results + "</ol>";
  THttpResponse response;
  response.Body = "<!doctype html><html" + QByteArray(words == "rtl" ? " dir='rtl' lang='he'" : "") +
                  "><head><meta charset='utf-8'><title>" + words + " - " + engine +
                  "</title></head><body style='font:14px/1.4 sans-serif;margin:12px'>"
                  "<div style='height:400px'><a id='settings' href='/preferences'>Settings</a></div>" +
                  (google ? top : QByteArray()) + list + bottom + "<div style='height:600px'></div></body></html>";
  return response;
}

// The opacity of the element Selector finds, as the page draws it.
QString Opacity(TWebBrowser* Pane, const QString& Selector) {
  return Evaluate(Pane, QStringLiteral("getComputedStyle(document.querySelector(\"%1\")).opacity").arg(Selector))
      .toString();
}

int ScrollY(TWebBrowser* Pane) { return Evaluate(Pane, QStringLiteral("scrollY")).toInt(); }

// How far the middle of the link with Id is from the middle of the view.
double OffCentre(TWebBrowser* Pane, const QString& Id) {
  return Evaluate(Pane, QStringLiteral("(r => r.top + r.height / 2 - innerHeight / 2)"
                                       "(document.getElementById('%1').getBoundingClientRect())")
                            .arg(Id))
      .toDouble();
}

int Outlines(TWebBrowser* Pane) {
  return Evaluate(Pane, QStringLiteral("document.querySelectorAll('varnesk-outline').length")).toInt();
}

// The marks of the "rust" pages.
const std::array<QString, 3> kRustMarks{
    QStringLiteral("settings=, ad=, wiki=B3 \u00B7 Y2, home=B1, book=Y1, alone=, aclk="),
    QStringLiteral("settings=, ad=, home=G2, shop=, wiki=G1 \u00B7 Y2"),
    QStringLiteral("settings=, ad=, book=G3, wiki=G1 \u00B7 B3, only=")};

// Bing's and Yahoo's marks on the pages that show the same seven results.
const QString kBingLong = QStringLiteral(
    "settings=, r7=G7 \u00B7 Y4, r6=G6 \u00B7 Y3, r5=G5 \u00B7 Y2, r4=G4 \u00B7 Y1, r3=G3 \u00B7 Y7, "
    "r2=G2 \u00B7 Y6, r1=G1 \u00B7 Y5");
const QString kYahooLong = QStringLiteral(
    "settings=, r4=G4 \u00B7 B4, r5=G5 \u00B7 B3, r6=G6 \u00B7 B2, r7=G7 \u00B7 B1, r1=G1 \u00B7 B7, "
    "r2=G2 \u00B7 B6, r3=G3 \u00B7 B5");

// The faults of the marks' places: a mark missing or hidden, over a piece
// of its link's text, or (Rtl) not on the far side of the last line it
// shares a line with; empty when there is none.
QString PlacementFaults(TWebBrowser* Pane) {
  return Evaluate(Pane, QStringLiteral(R"((() => {
    const faults = [];
    const pills = Array.from(document.querySelectorAll('varnesk-mark'));
    const rtl = getComputedStyle(document.body).direction === 'rtl';
    for (const a of document.querySelectorAll('a[data-varnesk-also]')) {
      const pill = pills.find(p => p.textContent === a.getAttribute('data-varnesk-also'));
      const m = pill && pill.getBoundingClientRect();
      if (!m || !m.width || getComputedStyle(pill).display === 'none') { faults.push(a.id + ' unmarked'); continue; }
      const range = document.createRange();
      const walker = document.createTreeWalker(a, NodeFilter.SHOW_TEXT);
      const rects = [];
      for (let n = walker.nextNode(); n; n = walker.nextNode()) {
        range.selectNodeContents(n);
        for (const r of range.getClientRects()) if (r.width) rects.push(r);
      }
      for (const r of rects) {
        if (m.left < r.right && r.left < m.right && m.top < r.bottom && r.top < m.bottom) faults.push(a.id + ' over text');
      }
      const level = rects.filter(r => r.top < m.bottom && m.top < r.bottom);
      for (const r of level) {
        if (rtl ? m.right > r.left + 0.5 : m.left < r.right - 0.5) faults.push(a.id + ' before its line');
      }
    }
    return faults.join('; ');
  })())"))
      .toString();
}

// The rows of RFC 4180 text.
QList<QStringList> CsvRows(const QString& Text) {
  QList<QStringList> rows{{}};
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text.at(i);
    if (quoted) {
      if (c == u'"' && i + 1 < Text.size() && Text.at(i + 1) == u'"') {
        field += c;
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u',') {
      rows.last() << std::exchange(field, QString());
    } else if (c == u'\r' && i + 1 < Text.size() && Text.at(i + 1) == u'\n') {
      rows.last() << std::exchange(field, QString());
      rows.append(QStringList());
      ++i;
    } else {
      field += c;
    }
  }
  if (rows.last().isEmpty() && field.isEmpty()) rows.removeLast();
  return rows;
}

}  // namespace

class ComparisonTest : public QObject {
  Q_OBJECT

 private:
  TTestHttpServer FServer{Serve};
  std::unique_ptr<TApplicationState> FState;
  std::unique_ptr<TForm3> FForm3;
  std::unique_ptr<TForm1> FForm1;
  QTemporaryDir FFolder;

  std::array<TWebBrowser*, 3> Panes() const { return {FForm3->WebBrowser1, FForm3->WebBrowser2, FForm3->WebBrowser3}; }
  TSharedResultsMarker* Marker() const { return FForm3->findChild<TSharedResultsMarker*>(); }

  // Waits until every pane's marks read as expected; on a timeout the
  // comparison shows what they are.
  void ExpectMarks(const std::array<QString, 3>& Expected) {
    QCOMPARE(resultpages::AwaitMarks(Panes(), Expected), QStringList(Expected.begin(), Expected.end()).join(u'\n'));
  }

  bool Search(const QString& Words) {
    for (int slot = 1; slot <= 3; ++slot) FState->PaneDone.PaneDone(slot) = false;
    FForm3->Edit4->setText(Words);
    FForm3->SpeedButton1Click();
    const auto& done = FState->PaneDone;
    return guitest::WaitFor([&] { return done.PaneDone(1) && done.PaneDone(2) && done.PaneDone(3); });
  }

  // Scrolls the pane so that the link with Id is in view, and clicks its mark.
  void ClickMark(TWebBrowser* Pane, const QString& Id) {
    Evaluate(Pane, QStringLiteral("document.getElementById('%1').scrollIntoView({block: 'center'})").arg(Id));
    const QString pill = QStringLiteral(
                             "Array.from(document.querySelectorAll('varnesk-mark')).find(p => p.textContent === "
                             "document.getElementById('%1').getAttribute('data-varnesk-also'))")
                             .arg(Id);
    QVariantList centre;
    guitest::WaitFor([&] {
      centre = Evaluate(Pane, QStringLiteral("(r => r.top > 0 && r.bottom < innerHeight ? [r.left + r.width / 2, "
                                             "r.top + r.height / 2] : [])(%1.getBoundingClientRect())")
                                  .arg(pill))
                   .toList();
      return centre.size() == 2;
    });
    QCOMPARE(centre.size(), 2);
    const double zoom = Pane->zoomFactor();
    QTest::mouseClick(Pane->focusProxy(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(centre[0].toDouble() * zoom), int(centre[1].toDouble() * zoom)));
  }

  static std::vector<std::u16string> Addresses(std::initializer_list<const char16_t*> List) {
    return {List.begin(), List.end()};
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(FServer.Listen());
    QVERIFY(FFolder.isValid());
    QVERIFY(guitest::WriteSettings(FServer.Url(QStringLiteral("www.google.com"), QStringLiteral("/search?q=")),
                                   FServer.Url(QStringLiteral("www.bing.com"), QStringLiteral("/search?q=")),
                                   FServer.Url(QStringLiteral("search.yahoo.com"), QStringLiteral("/search?p="))));
    guitest::OpenWindows(FState, FForm3, FForm1);
    QVERIFY(guitest::ShowAndWaitForStartPages(*FForm3, *FState));
    FForm3->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm3.get()));
  }

  void cleanupTestCase() { QCOMPARE(guitest::CloseWindows(FForm3, FForm1), QStringList()); }

  void marksGiveTheOtherRanksWithoutTheAds() {
    QVERIFY(Search(QStringLiteral("rust")));
    // Google's ad leads where Bing's organic "shop" does, Yahoo's labelled
    // ad where Google's and Bing's "home" do: neither counts.
    ExpectMarks(kRustMarks);
    QCOMPARE(Pills(FForm3->WebBrowser1),
             QStringLiteral("B3 \u00B7 Y2:Also www.bing.com #3, search.yahoo.com #2, B1:Also www.bing.com #1, "
                            "Y1:Also search.yahoo.com #1"));
    QCOMPARE(Pills(FForm3->WebBrowser3),
             QStringLiteral("G3:Also www.google.com #3, "
                            "G1 \u00B7 B3:Also www.google.com #1, www.bing.com #3"));

    const TComparisonRecord record = Marker()->Record(u"rust");
    QCOMPARE(record.Engines.size(), std::size_t(3));
    const TOrganicResult& first = record.Engines[2].Results.at(0);
    QCOMPARE(QString::fromStdU16String(first.Address), QStringLiteral("doc.rust-lang.org/book"));
    QCOMPARE(QString::fromStdU16String(first.Title), kBook);
    QVERIFY(first.AdBefore);
    QCOMPARE(QString::fromStdU16String(record.Engines[0].Results.at(0).Title), kWikiTitle);
  }

  void adsAreDimmedNotHiddenUntilSwitchedOff() {
    struct TAd {
      TWebBrowser* Pane;
      QString Selector;
      QString Own;  // the opacity the page gives it
    };
    const TAd ads[] = {{FForm3->WebBrowser1, QStringLiteral("#tads"), QStringLiteral("1")},
                       {FForm3->WebBrowser1, QStringLiteral("#aclk"), QStringLiteral("1")},
                       {FForm3->WebBrowser2, QStringLiteral("li.b_ad"), QStringLiteral("0.9")},
                       {FForm3->WebBrowser3, QStringLiteral("li:first-child"), QStringLiteral("1")}};
    const auto dimmed = [&](bool On) {
      return guitest::WaitFor([&] {
        for (const TAd& ad : ads) {
          if (Opacity(ad.Pane, ad.Selector) != (On ? QStringLiteral("0.45") : ad.Own)) return false;
        }
        return true;
      });
    };
    QVERIFY(dimmed(true));
    for (TWebBrowser* pane : Panes()) {
      QCOMPARE(Opacity(pane, QStringLiteral("#wiki")), QStringLiteral("1"));
      QCOMPARE(Evaluate(pane, QStringLiteral("document.querySelector('#ad').getClientRects().length > 0")),
               QVariant(true));
    }
    const QString inside = QStringLiteral("document.getElementById('tads').innerHTML");
    const QVariant before = Evaluate(FForm3->WebBrowser1, inside);

    QAction* action = Marker()->DimAction();
    action->trigger();
    QVERIFY(dimmed(false));
    QCOMPARE(Evaluate(FForm3->WebBrowser2, QStringLiteral("document.querySelector('li.b_ad').getAttribute('style')")),
             QVariant(QStringLiteral("opacity: 0.9;")));
    QVERIFY(!guitest::Preferences().Current().DimAds);
    const auto saved = [] {
      QFile ini(guitest::Home() + QStringLiteral("/Documents/Orvandel/Varnesk/varnesk.ini"));
      return ini.open(QIODevice::ReadOnly) ? QString::fromUtf8(ini.readAll()) : QString();
    };
    QTRY_VERIFY(saved().contains(QStringLiteral("DimAds=false")));
    action->trigger();
    QVERIFY(dimmed(true));
    QVERIFY(guitest::Preferences().Current().DimAds);
    // Whoever switches the preferences, the pages follow.
    guitest::Preferences().Change([](TPreferences& Value) { Value.DimAds = false; });
    QVERIFY(!action->isChecked());
    QVERIFY(dimmed(false));
    action->trigger();
    QVERIFY(dimmed(true));
    QCOMPARE(Evaluate(FForm3->WebBrowser1, inside), before);
  }

  void engineBoxesTellTheAgreement() {
    const auto G = Addresses({u"en.wikipedia.org/wiki/Rust_(programming_language)", u"rust-lang.org",
                              u"doc.rust-lang.org/book", u"only-google.example"});
    const auto B =
        Addresses({u"rust-lang.org", u"rustshop.example", u"en.wikipedia.org/wiki/Rust_(programming_language)"});
    const auto Y = Addresses(
        {u"doc.rust-lang.org/book", u"en.wikipedia.org/wiki/Rust_(programming_language)", u"only-yahoo.example"});
    const auto rbo = [](const auto& A, const auto& B) { return QString::number(RankBiasedOverlap(A, B), 'f', 2); };
    const auto agrees = [&](const char* Name, const char* Figures, const auto& A, const auto& B) {
      return QStringLiteral("Agrees with %1: %2, RBO %3").arg(QLatin1String(Name), QLatin1String(Figures), rbo(A, B));
    };
    const QStringList google{agrees("www.bing.com", "2 of top 4", G, B),
                             agrees("search.yahoo.com", "2 of top 4", G, Y)};
    const QStringList yahoo{agrees("www.google.com", "2 of top 4", Y, G), agrees("www.bing.com", "1 of top 3", Y, B)};
    QCOMPARE(FForm3->CheckBox3->toolTip(), enginetips::ToolTip(FForm1->Edit1->text(), google));
    QCOMPARE(FForm3->CheckBox5->toolTip(), enginetips::ToolTip(FForm1->Edit3->text(), yahoo));
    QCOMPARE(FForm3->CheckBox5->accessibleDescription(), enginetips::Description(FForm1->Edit3->text(), yahoo));
    QVERIFY(FForm3->CheckBox4->toolTip().contains(QStringLiteral("Agrees with search.yahoo.com: 1 of top 3")));
  }

  void aMarkClickedShowsTheResultInTheOtherPanes() {
    for (TWebBrowser* pane : Panes()) Evaluate(pane, QStringLiteral("scrollTo(0, 0)"));
    ClickMark(FForm3->WebBrowser1, QStringLiteral("wiki"));
    QVERIFY(guitest::WaitFor([&] {
      return std::abs(OffCentre(FForm3->WebBrowser2, QStringLiteral("wiki"))) < 30 &&
             std::abs(OffCentre(FForm3->WebBrowser3, QStringLiteral("wiki"))) < 30;
    }));
    QVERIFY(ScrollY(FForm3->WebBrowser2) > 0);
    QCOMPARE(Outlines(FForm3->WebBrowser2), 1);
    QCOMPARE(Outlines(FForm3->WebBrowser3), 1);
    QCOMPARE(Outlines(FForm3->WebBrowser1), 0);
    QVERIFY(guitest::WaitFor([&] { return Outlines(FForm3->WebBrowser2) == 0; }, 3000));

    // Bing does not show the book: it stays where it is.
    const int bing = ScrollY(FForm3->WebBrowser2);
    Evaluate(FForm3->WebBrowser3, QStringLiteral("scrollTo(0, 0)"));
    ClickMark(FForm3->WebBrowser1, QStringLiteral("book"));
    QVERIFY(guitest::WaitFor([&] { return std::abs(OffCentre(FForm3->WebBrowser3, QStringLiteral("book"))) < 30; }));
    guitest::RunLoop(300);
    QCOMPARE(ScrollY(FForm3->WebBrowser2), bing);
  }

  void thePageCannotFakeAClick() {
    for (TWebBrowser* pane : Panes()) Evaluate(pane, QStringLiteral("scrollTo(0, 0)"));
    Evaluate(FForm3->WebBrowser1, QStringLiteral("document.querySelector('varnesk-mark').click();"
                                                 "console.log('varnesk:0123456789abcdef 1 3');"
                                                 "console.log('varnesk: 1 3')"));
    guitest::RunLoop(500);
    QCOMPARE(ScrollY(FForm3->WebBrowser2), 0);
    QCOMPARE(ScrollY(FForm3->WebBrowser3), 0);
  }

  void thePageCannotFakeItsLinks() {
    // Listings without the secret, of a page with one result of its own.
    Evaluate(FForm3->WebBrowser1,
             QStringLiteral("const links = JSON.stringify([location.hostname, "
                            "[['https://fake.example/', 'Fake', false]]]);"
                            "console.debug('varnesk:0123456789abcdef links d1 ' + links);"
                            "console.debug('varnesk: links d1 ' + links)"));
    // Bing's page again: the round at its completion takes the other
    // pages' listings as they were.
    std::vector<std::u16string> google;
    bool compared = false;
    const QMetaObject::Connection round = connect(Marker(), &TSharedResultsMarker::resultsCompared, this, [&] {
      if (compared) return;
      compared = true;
      const TComparisonRecord record = Marker()->Record(u"rust");
      for (const TOrganicResult& result : record.Engines[0].Results) google.push_back(result.Address);
    });
    FForm3->WebBrowser2->reload();
    QVERIFY(guitest::WaitFor([&] { return compared; }));
    disconnect(round);
    QCOMPARE(google, Addresses({u"en.wikipedia.org/wiki/Rust_(programming_language)", u"rust-lang.org",
                                u"doc.rust-lang.org/book", u"only-google.example"}));
    ExpectMarks(kRustMarks);
  }

  void theMenuShowsAMarkedResultInTheOtherPanes() {
    TWebBrowser* bing = FForm3->WebBrowser2;
    const auto menuOn = [&](const QString& Id) {
      const QVariantList box = Evaluate(bing, QStringLiteral("(r => [r.left + 5, r.top + r.height / 2])"
                                                             "(document.getElementById('%1').getBoundingClientRect())")
                                                  .arg(Id))
                                   .toList();
      QTest::mouseClick(bing->focusProxy(), Qt::RightButton, Qt::NoModifier,
                        QPoint(box.value(0).toInt(), box.value(1).toInt()));
      QMenu* menu = nullptr;
      guitest::WaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 5000);
      return menu;
    };
    Evaluate(bing, QStringLiteral("document.getElementById('shop').scrollIntoView({block: 'center'})"));
    QMenu* menu = menuOn(QStringLiteral("shop"));
    QVERIFY(menu);
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    QVERIFY2(!texts.contains(QStringLiteral("Show in the other panes")), qPrintable(texts.join(u'|')));
    menu->close();

    Evaluate(FForm3->WebBrowser1, QStringLiteral("scrollTo(0, document.body.scrollHeight)"));
    Evaluate(bing, QStringLiteral("document.getElementById('home').scrollIntoView({block: 'center'})"));
    menu = menuOn(QStringLiteral("home"));
    QVERIFY(menu);
    QAction* show = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == QStringLiteral("Show in the other panes")) show = action;
    }
    QVERIFY(show);
    show->trigger();
    menu->close();
    QVERIFY(guitest::WaitFor([&] { return std::abs(OffCentre(FForm3->WebBrowser1, QStringLiteral("home"))) < 30; }));
  }

  void compareViewListsAndExports() {
    // The shortcut works from inside a pane too.
    FForm3->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm3.get()));
    FForm3->WebBrowser2->setFocus();
    QTest::keyClick(FForm3->WebBrowser2->focusProxy(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    auto* view = FForm3->findChild<TCompareWindow*>();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QVERIFY(view->Heading->text().startsWith(QStringLiteral("\u201Crust\u201D, ")));
    const QStringList figures = view->Figures->text().split(u'\n');
    QCOMPARE(figures.size(), 3);
    QVERIFY(figures[0].startsWith(QStringLiteral("www.google.com and www.bing.com: 2 of top 4, RBO 0.")));
    QVERIFY(figures[2].startsWith(QStringLiteral("www.bing.com and search.yahoo.com: 1 of top 3, RBO 0.")));

    QTableWidget* table = view->Table;
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("www.bing.com"));
    QCOMPARE(table->item(0, 0)->text(),
             kWikiTitle + QStringLiteral("\nen.wikipedia.org/wiki/Rust_(programming_language)\nB3 \u00B7 Y2"));
    // The same result in the same colour everywhere; one shown once has none.
    const QBrush wiki = table->item(0, 0)->background();
    QVERIFY(wiki.style() != Qt::NoBrush);
    QCOMPARE(table->item(2, 1)->background(), wiki);
    QCOMPARE(table->item(1, 2)->background(), wiki);
    QVERIFY(table->item(1, 0)->background() != wiki);
    QCOMPARE(table->item(3, 0)->background().style(), Qt::NoBrush);
    QVERIFY(!table->item(3, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(1, 2)).center());
    QCOMPARE(table->selectedItems().size(), 3);

    view->CopyButton->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, QString::fromStdString(RecordTsv(view->Record())));
    QVERIFY(copied.startsWith(QStringLiteral("Query\trust\nTime\t")));

    // Save... as CSV by the name, then as JSON by the filter alone.
    const auto saveAs = [&](const QString& Name, const QString& Filter) {
      QTimer::singleShot(0, view, [&] {
        guitest::WaitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }, 5000);
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->selectNameFilter(Filter);
        dialog->selectFile(FFolder.filePath(Name));
        QMetaObject::invokeMethod(dialog, "accept");
      });
      view->SaveButton->click();
    };
    saveAs(QStringLiteral("rust.csv"), QStringLiteral("CSV (*.csv)"));
    QFile csv(FFolder.filePath(QStringLiteral("rust.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = CsvRows(QString::fromUtf8(csv.readAll()));
    QCOMPARE(rows.value(0), (QStringList{QStringLiteral("Query"), QStringLiteral("rust")}));
    QVERIFY(rows.contains(QStringList{QStringLiteral("www.bing.com"), QStringLiteral("2"),
                                      QStringLiteral("rustshop.example"), kShop, QStringLiteral("no")}));
    QVERIFY(rows.contains(QStringList{QStringLiteral("search.yahoo.com"), QStringLiteral("1"),
                                      QStringLiteral("doc.rust-lang.org/book"), kBook, QStringLiteral("yes")}));
    const auto pair = std::find_if(rows.begin(), rows.end(), [](const QStringList& Row) {
      return Row.value(0) == QStringLiteral("www.google.com") && Row.value(1) == QStringLiteral("www.bing.com");
    });
    QVERIFY(pair != rows.end());
    QCOMPARE(pair->value(2), QStringLiteral("0.5"));
    QVERIFY(std::abs(pair->value(3).toDouble() - view->Record().Pairs.at(0).Rbo) < 5e-5);

    saveAs(QStringLiteral("rust"), QStringLiteral("JSON (*.json)"));
    QFile json(FFolder.filePath(QStringLiteral("rust.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(json.readAll(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value(QStringLiteral("query")).toString(), QStringLiteral("rust"));
    const QJsonArray engines = object.value(QStringLiteral("engines")).toArray();
    QCOMPARE(engines.size(), 3);
    const QJsonObject shop = engines[1][QStringLiteral("results")][1].toObject();
    QCOMPARE(shop.value(QStringLiteral("title")).toString(), kShop);
    QCOMPARE(shop.value(QStringLiteral("rank")).toInt(), 2);
    QVERIFY(engines[2][QStringLiteral("results")][0][QStringLiteral("adBefore")].toBool());
    const QJsonObject first = object.value(QStringLiteral("pairs"))[0].toObject();
    QCOMPARE(first.value(QStringLiteral("engines")).toArray(),
             (QJsonArray{QStringLiteral("www.google.com"), QStringLiteral("www.bing.com")}));
    QCOMPARE(first.value(QStringLiteral("overlapAt10")).toDouble(), 0.5);
    view->close();
  }

  void marksKeepOffTheTitlesInANarrowPane() {
    QVERIFY(Search(QStringLiteral("long")));
    TWebBrowser* google = FForm3->WebBrowser1;
    google->resize(260, google->height());
    ExpectMarks({QStringLiteral(
                     "settings=, r1=B7 \u00B7 Y5, r2=B6 \u00B7 Y6, r3=B5 \u00B7 Y7, r4=B4 \u00B7 Y1, "
                     "r5=B3 \u00B7 Y2, r6=B2 \u00B7 Y3, r7=B1 \u00B7 Y4, s1=B8, s2=B9"),
                 kBingLong + QStringLiteral(", x8=G8, x9=G9"), kYahooLong});
    // The titles wrap over several lines.
    QVERIFY(
        Evaluate(google, QStringLiteral("document.querySelector('#r7 h3').getClientRects()[0].height > 100")).toBool());
    QVERIFY(guitest::WaitFor([&] { return PlacementFaults(google).isEmpty(); }));
    QCOMPARE(PlacementFaults(google), QString());
    FForm3->FormResize();
  }

  void marksKeepOffTheTitlesRightToLeft() {
    QVERIFY(Search(QStringLiteral("rtl")));
    ExpectMarks({QStringLiteral(
                     "settings=, r1=B7 \u00B7 Y5, r2=B6 \u00B7 Y6, r3=B5 \u00B7 Y7, r4=B4 \u00B7 Y1, "
                     "r5=B3 \u00B7 Y2, r6=B2 \u00B7 Y3, r7=B1 \u00B7 Y4"),
                 kBingLong, kYahooLong});
    for (TWebBrowser* pane : Panes()) {
      QVERIFY(guitest::WaitFor([&] { return PlacementFaults(pane).isEmpty(); }));
      QCOMPARE(PlacementFaults(pane), QString());
    }
  }
};

VARNESK_GUI_TEST_MAIN_ON_LOOPBACK(ComparisonTest)

#include "comparison_test.moc"
