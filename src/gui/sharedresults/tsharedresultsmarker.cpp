#include "gui/sharedresults/tsharedresultsmarker.h"

#include "comparison/admarkers.h"
#include "gui/bridge/qtext.h"
#include "gui/webengine/twebbrowserpage.h"
#include "sharedresults/resultaddress.h"

#include <QAction>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMenu>
#include <QRandomGenerator>
#include <QUrl>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <array>
#include <utility>

namespace {

// 128 random bits from the system's source, as hex.
QString Secret() {
  std::array<quint32, 4> bits{};
  QRandomGenerator::system()->fillRange(bits.data(), bits.size());
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toHex());
}

// How many engine hosts the new documents know the ad markers of.
constexpr qsizetype kKnownHosts = 16;

}  // namespace

TSharedResultsMarker::TSharedResultsMarker(const TPerSlot<QWebEnginePage*>& Pages, TPreferencesStore& Preferences,
                                           QObject* Parent)
    : TSwitchedFeature(QStringLiteral("Mark shared results"), Preferences, &TPreferences::MarkSharedResults, Parent),
      FPreferences(Preferences),
      FDimAds(new TSwitchedFeature(QStringLiteral("Dim ads"), Preferences, &TPreferences::DimAds, this)),
      FSecret(Secret()),
      FChannel(TWebBrowserPage::kScriptMessage + FSecret) {
  for (std::size_t i = 0; i < Pages.size(); ++i) {
    FPages[i] = Pages[i];
    connect(Pages[i], &QWebEnginePage::loadingChanged, this, [this, i](const QWebEngineLoadingInfo& Info) {
      if (Info.status() == QWebEngineLoadingInfo::LoadStartedStatus) LoadStarted(i, Info.url());
    });
    connect(Pages[i], &QWebEnginePage::loadFinished, this, [this, i] { Completed(i); });
    if (auto* page = qobject_cast<TWebBrowserPage*>(Pages[i])) {
      connect(page, &TWebBrowserPage::scriptMessage, this,
              [this, i](const QString& Message) { ScriptMessage(i, Message); });
    }
  }
  Watch();
  connect(Action(), &QAction::toggled, this, [this] { Refresh(); });
  connect(DimAction(), &QAction::toggled, this, [this] { Refresh(); });
}

QAction* TSharedResultsMarker::DimAction() const { return FDimAds->Action(); }

void TSharedResultsMarker::SetNames(const TPerSlot<QString>& Names) {
  TPerSlot<std::u16string> names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = Names[i].toStdU16String();
  if (names == FNames) return;
  FNames = names;
  Refresh();
}

void TSharedResultsMarker::Refresh() { Collect(true); }

void TSharedResultsMarker::LoadStarted(std::size_t Slot, const QUrl& Url) {
  ++FLoads[Slot];
  FLoading[Slot] = true;
  FOwn[Slot] = false;
  FListings[Slot] = {};
  AdMarkers(Url);
}

void TSharedResultsMarker::Completed(std::size_t Slot) {
  FLoading[Slot] = false;
  // From the event loop: a page may report the end of a load while it is
  // destroyed.
  QMetaObject::invokeMethod(this, [this] { Collect(false); }, Qt::QueuedConnection);
}

QJsonObject TSharedResultsMarker::AdMarkers(const QUrl& Url) {
  const std::u16string json = AdMarkersJson(Url.host().toStdU16String());
  const QJsonObject markers = QJsonDocument::fromJson(QText(json).toUtf8()).object();
  // Only an engine's pages are worth listing at their load; any host a pane
  // follows a link to is not.
  const QString host = Url.host(QUrl::FullyEncoded);
  if (markers.value(QStringLiteral("selectors")).toArray().isEmpty() || FKnownHosts.value(host) == markers) {
    return markers;
  }
  FHostOrder.removeAll(host);
  FHostOrder.append(host);
  FKnownHosts.insert(host, markers);
  while (FHostOrder.size() > kKnownHosts) FKnownHosts.remove(FHostOrder.takeFirst());
  Watch();
  return markers;
}

void TSharedResultsMarker::Watch() {
  // Only the program's pages hand on the listing.
  const QJsonArray arguments{FKnownHosts, FChannel};
  for (const QPointer<QWebEnginePage>& page : FPages) {
    if (qobject_cast<TWebBrowserPage*>(page)) FScripts.Install(*page, QStringLiteral("watch"), arguments);
  }
}

void TSharedResultsMarker::Collect(bool Everyone) {
  const QString round = QString::number(++FAsked);
  TPerSlot<QPointer<QWebEnginePage>> asked;
  TPerSlot<QJsonArray> arguments;
  bool any = false;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    if (!FPages[i] || FLoading[i] || (FOwn[i] && !Everyone)) continue;
    asked[i] = FPages[i];
    arguments[i] = QJsonArray{round, AdMarkers(FPages[i]->url())};
    any = true;
  }
  if (!any) {
    Compare();
    Apply();
    return;
  }
  const auto done = [this, round, asked, loads = FLoads](const TPageScripts::TAnswers& Answers) {
    for (std::size_t i = 0; i < asked.size(); ++i) {
      // A page that started a load meanwhile may have answered from the
      // document it leaves.
      if (!asked[i] || FLoads[i] != loads[i]) continue;
      Listed(i, round, Answers.at(static_cast<qsizetype>(i)));
      FOwn[i] = true;
    }
    Compare();
    Apply();
  };
  FScripts.Ask(asked, QStringLiteral("links"), arguments, done);
}

void TSharedResultsMarker::Listed(std::size_t Slot, const QString& Round, const QVariant& Listing) {
  TListing& listing = FListings[Slot] = {};
  listing.Round = Round;
  const QVariantList answer = Listing.toList();
  if (answer.size() == 2) {
    listing.Host = answer.at(0).toString().toStdU16String();
    const QVariantList links = answer.at(1).toList();
    listing.Links.reserve(static_cast<std::size_t>(links.size()));
    for (const QVariant& value : links) {
      const QVariantList link = value.toList();
      if (link.size() != 3) continue;
      listing.Links.push_back(
          {link.at(0).toString().toStdU16String(), link.at(1).toString().toStdU16String(), link.at(2).toBool()});
    }
  }
  listing.Results = OrganicResults(listing.Host, listing.Links);
  for (std::size_t link = 0; link < listing.Links.size(); ++link) {
    if (!listing.Links[link].Ad && IsAdClick(listing.Links[link].Href)) listing.AdClicks.push_back(link);
  }
}

void TSharedResultsMarker::Compare() {
  FTime = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  FCompared = FListings;
  TPerSlot<std::vector<TOrganicResult>> results;
  for (std::size_t i = 0; i < results.size(); ++i) results[i] = FCompared[i].Results;
  FMarks = RankMarks(results, FNames);
  Q_EMIT resultsCompared();
}

void TSharedResultsMarker::Apply() {
  // Each listed page's arguments: its listing's round, a mark or null per
  // listed link, the links that are ad clicks, whether to dim, and the
  // channel for clicks.
  TPerSlot<QPointer<QWebEnginePage>> pages;
  TPerSlot<QJsonArray> arguments;
  TPerSlot<QString> rounds;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const TListing& listing = FCompared[i];
    if (listing.Round.isEmpty()) continue;
    pages[i] = FPages[i];
    rounds[i] = listing.Round;
    QJsonArray marks;
    for (std::size_t link = 0; link < listing.Links.size(); ++link) marks.append(QJsonValue::Null);
    if (FPreferences.Current().MarkSharedResults) {
      for (std::size_t r = 0; r < listing.Results.size(); ++r) {
        const TRankMark& mark = FMarks[i][r];
        if (mark.Elsewhere.empty()) continue;
        marks[static_cast<qsizetype>(listing.Results[r].Link)] = QJsonArray{QText(mark.Text), QText(mark.Tooltip)};
      }
    }
    QJsonArray adClicks;
    for (const std::size_t link : listing.AdClicks) adClicks.append(static_cast<qint64>(link));
    arguments[i] = QJsonArray{listing.Round, marks, adClicks, FPreferences.Current().DimAds, FChannel};
  }
  FScripts.Ask(pages, QStringLiteral("mark"), arguments,
               [this, rounds](const TPageScripts::TAnswers& Answers) { Applied(rounds, Answers); });
}

void TSharedResultsMarker::Applied(const TPerSlot<QString>& Rounds, const TPageScripts::TAnswers& Answers) {
  Q_EMIT marksApplied();
  // A page answers -1 when the listing is not its document's: one that
  // listed itself at its load may have been replaced by a document that did
  // not. Asked at its completion, a page's listing is its document's.
  bool again = false;
  for (std::size_t i = 0; i < Rounds.size(); ++i) {
    const QVariant answer = Answers.value(static_cast<qsizetype>(i));
    if (!FOwn[i] || FLoading[i] || !FListings[i].AtLoad || FListings[i].Round != Rounds[i] || !answer.isValid() ||
        answer.toInt() >= 0) {
      continue;
    }
    FOwn[i] = false;
    again = true;
  }
  if (again) Collect(false);
}

TComparisonRecord TSharedResultsMarker::Record(std::u16string Query) const {
  std::vector<TEngineResults> engines;
  for (std::size_t i = 0; i < FCompared.size(); ++i) engines.push_back({Name(i), FCompared[i].Results});
  return CompareEngines(std::move(Query), FTime, std::move(engines));
}

std::u16string TSharedResultsMarker::Name(std::size_t Slot) const {
  return FNames[Slot].empty() ? std::u16string(SlotLabel[Slot]) : FNames[Slot];
}

void TSharedResultsMarker::ShowElsewhere(int Slot, const std::u16string& Address) {
  for (std::size_t other = 0; other < FPages.size(); ++other) {
    if (other == SlotIndex(Slot) || !FPages[other]) continue;
    for (const TOrganicResult& result : FCompared[other].Results) {
      if (result.Address != Address) continue;
      FScripts.Run(*FPages[other], QStringLiteral("show"), {FCompared[other].Round, static_cast<qint64>(result.Link)});
      break;
    }
  }
}

void TSharedResultsMarker::ScriptMessage(std::size_t Index, const QString& Message) {
  // "<secret> links <round> <listing>" from the page's load, or
  // "<secret> <round> <link>" from a click on a mark of the listing marked.
  const QStringView message(Message);
  if (!message.startsWith(FSecret) || !message.mid(FSecret.size()).startsWith(u' ')) return;
  const QStringView rest = message.mid(FSecret.size() + 1);
  if (rest.startsWith(u"links ")) {
    const QStringView listing = rest.mid(6);
    const qsizetype space = listing.indexOf(u' ');
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(listing.mid(space + 1).toUtf8(), &error);
    if (space <= 0 || error.error != QJsonParseError::NoError) return;
    Listed(Index, listing.left(space).toString(), json.toVariant());
    FListings[Index].AtLoad = true;
    FOwn[Index] = true;
    return;
  }
  const QList<QStringView> parts = rest.split(u' ');
  const TListing& marked = FCompared[Index];
  bool linkRead = false;
  const qulonglong link = parts.value(1).toULongLong(&linkRead);
  if (parts.size() != 2 || !linkRead || marked.Round.isEmpty() || parts.at(0) != marked.Round) return;
  for (std::size_t r = 0; r < marked.Results.size(); ++r) {
    if (marked.Results[r].Link != link) continue;
    if (!FMarks[Index][r].Elsewhere.empty()) ShowElsewhere(static_cast<int>(Index + 1), marked.Results[r].Address);
    return;
  }
}

const TOrganicResult* TSharedResultsMarker::MarkedResult(std::size_t Slot, const QUrl& Link) const {
  const TListing& marked = FCompared[Slot];
  const std::optional<std::u16string> address =
      CanonicalResultAddress(Link.toString(QUrl::FullyEncoded).toStdU16String(), marked.Host);
  if (!address || !FPreferences.Current().MarkSharedResults) return nullptr;
  for (std::size_t r = 0; r < marked.Results.size(); ++r) {
    if (marked.Results[r].Address != *address) continue;
    return FMarks[Slot][r].Elsewhere.empty() ? nullptr : &marked.Results[r];
  }
  return nullptr;
}

void TSharedResultsMarker::AddMenuEntries(QMenu& Menu, QWebEngineView& Pane) {
  const QWebEngineContextMenuRequest* request = Pane.lastContextMenuRequest();
  for (std::size_t i = 0; i < FPages.size(); ++i) {
    if (!request || FPages[i] != Pane.page()) continue;
    if (const TOrganicResult* result = MarkedResult(i, request->linkUrl())) {
      Menu.addAction(
          QStringLiteral("Show in the other panes"), this,
          [this, slot = static_cast<int>(i + 1), address = result->Address] { ShowElsewhere(slot, address); });
    }
  }
}
