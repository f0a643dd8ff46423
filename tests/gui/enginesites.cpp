#include "enginesites.h"

#include "gui/webengine/twebbrowser.h"
#include "gui/widgets/tedit.h"
#include "gui/windows/tapplicationstate.h"
#include "gui/windows/tform1.h"
#include "gui/windows/tform3.h"
#include "guitestenv.h"

#include <QCursor>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>

#include <utility>

const TPerSlot<QString> TEngineSites::kHosts{QStringLiteral("www.google.com"), QStringLiteral("www.bing.com"),
                                             QStringLiteral("search.yahoo.com")};

TEngineSites::TEngineSites(TTestHttpServer::THandler Others) : FOthers(std::move(Others)) {
  // WebEngine reads its switches when the first page is made.
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
          qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --host-resolver-rules=\"MAP * 127.0.0.1\"");
}

TEngineSites::~TEngineSites() = default;

THttpResponse TEngineSites::Serve(const THttpRequest& Request) {
  const QUrl url(QString::fromLatin1(Request.Target));
  if (url.path() != QLatin1String("/search")) return FOthers(Request);
  const QString key = Request.Host == "search.yahoo.com" ? QStringLiteral("p") : QStringLiteral("q");
  const QString words = QUrlQuery(url).queryItemValue(key).toHtmlEscaped();
  THttpResponse response;
  response.Body = QStringLiteral("<!doctype html><title>results for %1</title>"
                                 "<body style='margin:0'><div style='width:3000px;height:3000px'>%1</div>")
                      .arg(words)
                      .toUtf8();
  return response;
}

bool TEngineSites::Open(const std::function<void()>& BeforeShow) {
  QCursor::setPos(0, 0);  // off the window: hover focus stays out of the way
  if (!FServer.Listen()) return false;
  if (!guitest::WriteSettings(Url(0, QStringLiteral("/search?q=")), Url(1, QStringLiteral("/search?q=")),
                              Url(2, QStringLiteral("/search?p=")))) {
    return false;
  }
  guitest::OpenWindows(FState, FForm3, FForm1);
  if (BeforeShow) BeforeShow();
  if (!guitest::ShowAndWaitForStartPages(*FForm3, *FState)) return false;
  FForm3->activateWindow();
  return QTest::qWaitForWindowActive(FForm3.get());
}

QStringList TEngineSites::Close() { return guitest::CloseWindows(FForm3, FForm1); }

TPerSlot<TWebBrowser*> TEngineSites::Panes() const {
  return {FForm3->WebBrowser1, FForm3->WebBrowser2, FForm3->WebBrowser3};
}

QString TEngineSites::Url(std::size_t Index, const QString& Target) const {
  return FServer.Url(kHosts[Index], Target);
}

void TEngineSites::Navigate(std::size_t Index, const QString& Target) {
  Panes()[Index]->Navigate(Url(Index, Target).toStdU16String());
}

void TEngineSites::StartSearch(const QString& Words) {
  FForm3->Edit4->setText(Words);
  FForm3->SpeedButton1->click();
}

bool TEngineSites::ShowsResults(const QString& Words) const {
  const TPerSlot<TWebBrowser*> panes = Panes();
  for (std::size_t i = 0; i < panes.size(); ++i) {
    if (panes[i]->title() != QStringLiteral("results for ") + Words) return false;
    if (!FState->PaneDone.PaneDone(static_cast<int>(i) + 1)) return false;
  }
  return FForm3->Edit4->text().isEmpty();
}

bool TEngineSites::Search(const QString& Words) {
  StartSearch(Words);
  return guitest::WaitFor([&] { return ShowsResults(Words); });
}

QPoint TEngineSites::ElementCentre(TWebBrowser* Pane, const QString& Id) {
  const QVariantList box =
      guitest::Evaluate(Pane, QStringLiteral("(r => [r.left + r.width / 2, r.top + r.height / 2])"
                                             "(document.getElementById('%1').getBoundingClientRect())")
                                  .arg(Id))
          .toList();
  return box.size() == 2 ? QPoint(box[0].toInt(), box[1].toInt()) : QPoint();
}
