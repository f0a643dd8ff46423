// How long the shared-result marks take: three panes load result pages of
// 100 links each (wrapped as Google, Bing and Yahoo wrap them, a third of
// them shared, each page with an ad block of three ads and titled results),
// and the time from the last pane's completion to every page having its
// rank marks and its ads dimmed, and the agreement figures worked out, is
// printed with the median, the best and the worst; then the time until
// every page has begun the frame that draws them, the part until the ranks
// and figures are worked out, how long the pages take then to answer a call
// that does nothing (the floor of a round trip), the time from the last
// page's load event (where the pages list their links) to the marks, and
// the share that the rules themselves take. The panes' pages are the
// program's own (TWebBrowserPage), which hand on the pages' listings.
// Run under a display (xvfb-run), e.g.
//   sharedresults_bench [rounds]

#include "comparison/organicresults.h"
#include "comparison/rankmarks.h"
#include "gui/sharedresults/tsharedresultsmarker.h"
#include "gui/webengine/twebbrowserpage.h"
#include "preferences/preferencesstore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLinks = 100;

QByteArray Target(int Engine, int Result) {
  // Results 0..29 every engine shows; the rest are the engine's own.
  if (Result < 30) return "https://site" + QByteArray::number(Result) + ".example/page?id=" + QByteArray::number(Result);
  return "https://only" + QByteArray::number(Engine) + ".example/r" + QByteArray::number(Result);
}

QByteArray Wrapped(int Engine, const QByteArray& Target) {
  switch (Engine) {
    case 0: return "/url?q=" + QUrl::toPercentEncoding(QString::fromLatin1(Target)) + "&amp;sa=U";
    case 1:
      return "https://www.bing.com/ck/a?!&amp;&amp;p=1&amp;u=a1" +
             Target.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) + "&amp;ntb=1";
    default:
      return "https://r.search.yahoo.com/_ylt=A/RV=2/RU=" + QUrl::toPercentEncoding(QString::fromLatin1(Target)) +
             "/RK=2/RS=x-";
  }
}

const char* const kBase[3] = {"https://www.google.com/search?q=x", "https://www.bing.com/search?q=x",
                              "https://search.yahoo.com/search?p=x"};

// The links of a result page: ten of the engine's own, three ads, the rest
// results.
QList<QByteArray> Links(int Engine) {
  QList<QByteArray> links;
  for (int i = 0; i < 10; ++i) links << "/own" + QByteArray::number(i);
  for (int i = 0; i < 3; ++i) links << "https://ad" + QByteArray::number(i) + ".example/";
  for (int i = 0; i < kLinks - 13; ++i) links << Wrapped(Engine, Target(Engine, (i * 7 + Engine * 3) % (kLinks - 13)));
  return links;
}

QByteArray Item(const QByteArray& Link) {
  return "<div><a href='" + Link + "'><h3>A result title that says what the page holds, number " +
         QByteArray::number(qHash(Link) % 1000) + "</h3></a><p>A snippet of the page as the engine quotes it.</p></div>";
}

// The ads as each engine sets them apart: Google's and Bing's in their ad
// blocks, Yahoo's under a label.
QString Page(int Engine) {
  const QList<QByteArray> links = Links(Engine);
  QByteArray ads;
  for (int i = 10; i < 13; ++i) ads += Item(links[i]);
  const QByteArray adBlock = Engine == 0   ? QByteArray("<div id='tads'>" + ads + "</div>")
                             : Engine == 1 ? QByteArray("<ol><li class='b_ad'>" + ads + "</li></ol>")
                                           : QByteArray("<div><span>Ad</span>" + ads + "</div>");
  QByteArray html = "<!doctype html><html><body style='font:14px sans-serif'>";
  for (int i = 0; i < 10; ++i) html += Item(links[i]);
  html += adBlock;
  for (int i = 13; i < links.size(); ++i) html += Item(links[i]);
  return QString::fromLatin1(html + "</body></html>");
}

// Milliseconds the rules take for the three pages (organic results, rank
// marks and the record with its figures), best of a few runs.
double RulesMs() {
  TPerSlot<std::u16string> hosts;
  TPerSlot<std::vector<TCollectedLink>> panes;
  for (int engine = 0; engine < 3; ++engine) {
    const QUrl base(QString::fromLatin1(kBase[engine]));
    hosts[engine] = base.host().toStdU16String();
    const QList<QByteArray> links = Links(engine);
    for (qsizetype i = 0; i < links.size(); ++i) {
      const QString href = base.resolved(QUrl(QString::fromLatin1(links[i]).replace(QStringLiteral("&amp;"), QStringLiteral("&")))).toString();
      panes[engine].push_back({href.toStdU16String(), u"A result title", i >= 10 && i < 13});
    }
  }
  double best = 1e9;
  for (int run = 0; run < 20; ++run) {
    QElapsedTimer timer;
    timer.start();
    TPerSlot<std::vector<TOrganicResult>> results;
    std::vector<TEngineResults> engines;
    for (std::size_t i = 0; i < results.size(); ++i) {
      results[i] = OrganicResults(hosts[i], panes[i]);
      engines.push_back({std::u16string(SlotLabel[i]), results[i]});
    }
    const TRankMarks marks = RankMarks(results, {});
    const TComparisonRecord record = CompareEngines(u"x", {}, std::move(engines));
    best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    if (results[0].size() != static_cast<std::size_t>(kLinks - 13) || record.Pairs.size() != 3) return -1;
  }
  return best;
}

// Answers Script's value on Page (in the program's world), waiting for it.
QVariant Ask(QWebEnginePage* Page, const QString& Script) {
  QVariant value;
  bool answered = false;
  Page->runJavaScript(Script, QWebEngineScript::ApplicationWorld, [&](const QVariant& Answer) {
    value = Answer;
    answered = true;
  });
  while (!answered) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return value;
}

// Milliseconds since the epoch, as the pages' clocks give them.
double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> Times) {
  std::sort(Times.begin(), Times.end());
  return Times[Times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

  QWidget window;
  window.resize(1264, 681);
  std::array<QWebEngineView*, 3> views{};
  int loaded = 0;
  // A call that does nothing, to all three pages at the last completion:
  // how long the pages take to answer at all then.
  int answered = 0;
  double bare = 0;
  QElapsedTimer clock;
  for (std::size_t i = 0; i < views.size(); ++i) {
    views[i] = new QWebEngineView(&window);
    views[i]->setPage(new TWebBrowserPage(nullptr, views[i]));
    views[i]->setGeometry(static_cast<int>(i) * 421, 0, 420, 681);
    // Connected before the marker: the clock starts before it hears of the
    // load, and the bare call goes to the pages before the marker's.
    QObject::connect(views[i]->page(), &QWebEnginePage::loadFinished, &window, [&] {
      if (++loaded < 3) return;
      clock.start();
      answered = 0;
      for (QWebEngineView* view : views) {
        view->page()->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld, [&](const QVariant&) {
          if (++answered == 3) bare = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        });
      }
    });
  }
  window.show();
  const QTemporaryDir folder;  // a data folder of its own, should anything be saved
  TPreferencesStore preferences(TPreferencesFile(QString(folder.path() + QLatin1Char('/')).toStdU16String()),
                                TPreferences{});
  TSharedResultsMarker marker({views[0]->page(), views[1]->page(), views[2]->page()}, preferences, &window);

  // The window's part of a round: the record with the agreement figures.
  double figures = 0;
  double compared = 0;
  QObject::connect(&marker, &TSharedResultsMarker::resultsCompared, &window, [&] {
    figures = marker.Record(u"x").Pairs.at(0).Rbo;
    compared = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  });

  std::vector<double> times;
  std::vector<double> drawn;
  std::vector<double> collected;
  std::vector<double> bares;
  std::vector<double> fromLoad;
  for (int round = 0; round <= rounds; ++round) {
    loaded = 0;
    QEventLoop loop;
    double applied = 0;
    QObject::connect(&marker, &TSharedResultsMarker::marksApplied, &loop, [&] {
      if (loaded < 3) return;
      applied = WallMs();
      loop.quit();
    });
    QTimer::singleShot(30000, &loop, [&] { loop.exit(1); });
    for (std::size_t i = 0; i < views.size(); ++i) views[i]->setHtml(Page(static_cast<int>(i)), QUrl(QString::fromLatin1(kBase[i])));
    if (loop.exec() != 0) {
      std::fprintf(stderr, "round %d: no marks within 30 s\n", round);
      return 1;
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const QString loadEvent =
        QStringLiteral("performance.timeOrigin + performance.getEntriesByType('navigation')[0].loadEventStart");
    double lastLoad = 0;
    for (QWebEngineView* view : views) lastLoad = std::max(lastLoad, Ask(view->page(), loadEvent).toDouble());
    // Drawn: every page has begun the frame that draws its marks.
    for (QWebEngineView* view : views) {
      while (Ask(view->page(), QStringLiteral("if (!self.benchFrame) { self.benchFrame = 'asked';"
                                               " requestAnimationFrame(() => self.benchFrame = 'drawn'); }"
                                               " self.benchFrame === 'drawn'"))
                 .toBool() == false) {
      }
    }
    if (round > 0) {  // the first round warms the engine up
      times.push_back(ms);
      drawn.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
      collected.push_back(compared);
      bares.push_back(bare);
      fromLoad.push_back(applied - lastLoad);
    }
  }

  // The marks and ads on the last round's pages, to show the work was real.
  const int marked = Ask(views[0]->page(), QStringLiteral("document.querySelectorAll('[data-varnesk-also]').length")).toInt();
  const int dimmed = Ask(views[2]->page(), QStringLiteral("document.querySelectorAll('[data-varnesk-ad]').length")).toInt();

  std::sort(times.begin(), times.end());
  std::printf("rank marks, dimmed ads and agreement figures, 3 pages x %d links, %zu rounds\n", kLinks, times.size());
  std::printf("  last completion -> marks set, ads dimmed, figures worked out: median %.1f ms, best %.1f ms, worst %.1f ms\n",
              Median(times), times.front(), times.back());
  std::printf("  last completion -> every page's frame with the marks begun: median %.1f ms\n", Median(drawn));
  std::printf("  of which until the ranks and figures are worked out: median %.1f ms; the pages' answer to a bare "
              "call at the last completion: median %.1f ms (a round trip's floor)\n",
              Median(collected), Median(bares));
  std::printf("  the last page's load event (where the pages list their links) -> marks set: median %.1f ms\n",
              Median(fromLoad));
  std::printf("  of which the rules (300 links): %.2f ms\n", RulesMs());
  std::printf("  marked links on the first page: %d (expected 30), ads dimmed on the third: %d (expected 1), "
              "RBO of the first two: %.2f\n",
              marked, dimmed, figures);
  return 0;
}
