// TSharedResultsMarker: what the panes' result pages have in common, shown
// inside them: where else each result stands, and which links are ads (the
// rules are in comparison/ and sharedresults/).
//
// Each page's links, with each link's title and whether it stands in an ad
// (the page script sharedresults.js, in an isolated world, given the
// engine's ad markers), are listed once per document: by the document itself
// at its load event when the engine's host is known from an earlier page
// (the listing comes as a console message, before the page's completion),
// else by asking the page at its completion. A pane that starts a load drops
// its listing. Whenever a pane completes a page, the panes' listings give
// each pane's organic results and their rank marks, and each page is handed
// its marks ("B2 · Y5", tooltip "Also Bing #2, Yahoo #5", with the names
// SetNames gives) and its ads to dim, all pages at once. A newer round drops
// the answers of an older one; a page whose own listing turns out not to be
// its document's (its document was replaced meanwhile) is asked again.
//
// A click on a mark brings the same result into view in each other pane
// that shows it; so does ShowElsewhere, the context menu's entry. The page
// tells of a click, and of its listing, by a console message
// (TWebBrowserPage::scriptMessage) that must carry this object's secret,
// which only the page script's world holds; a click must name a link of the
// pane's marked listing: the worst a page can do through it is scroll the
// other panes to a result they show.
//
// The checkable actions "Mark shared results" and "Dim ads" turn the marks
// and the dimming on and off (off removes them) through the preferences,
// and show what they hold. Lives on the UI thread, a child of the main
// window; the pages may go first, and no page is called from inside a
// script answer or a console message.
#pragma once

#include "comparison/comparisonrecord.h"
#include "comparison/organicresults.h"
#include "comparison/rankmarks.h"
#include "engineslots/engineslots.h"
#include "gui/sharedresults/tswitchedfeature.h"
#include "gui/webengine/pagescripts.h"
#include "preferences/preferencesstore.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QUrl;
class QWebEnginePage;
class QWebEngineView;

class TSharedResultsMarker : public TSwitchedFeature {
  Q_OBJECT
 public:
  // The preferences must outlive this object.
  TSharedResultsMarker(const TPerSlot<QWebEnginePage*>& Pages, TPreferencesStore& Preferences, QObject* Parent);

  // Action() is "Mark shared results"; this is "Dim ads".
  QAction* DimAction() const;

  // The names of the slots' engines, as the marks and the record give
  // them (the slots' own names until then); a change marks the pages again.
  void SetNames(const TPerSlot<QString>& Names);

  // Lists again the links of every page that is not loading, marks them
  // and dims the ads (or clears either where it is off).
  void Refresh();

  // The last round's comparison, for Query.
  TComparisonRecord Record(std::u16string Query) const;

  // Brings Address into view in every pane but Slot's that shows it.
  void ShowElsewhere(int Slot, const std::u16string& Address);
  // Adds "Show in the other panes" to Pane's context menu when its last
  // request is on a link that carries a mark.
  void AddMenuEntries(QMenu& Menu, QWebEngineView& Pane);

 Q_SIGNALS:
  // A round's organic results, marks and record are worked out.
  void resultsCompared();
  // Every listed page of a round has been given its marks and its ads.
  void marksApplied();

 private:
  // A page's links as one listing of its script gave them, and what the
  // rules make of them on their own.
  struct TListing {
    QString Round;  // the page script's name for the listing; empty: none
    bool AtLoad = false;  // the document listed itself at its load
    std::u16string Host;
    std::vector<TCollectedLink> Links;
    std::vector<TOrganicResult> Results;
    std::vector<std::size_t> AdClicks;  // links outside the ad blocks that are ad clicks
  };

  void LoadStarted(std::size_t Slot, const QUrl& Url);
  void Completed(std::size_t Slot);
  // Asks the pages that are not loading for their links (Everyone) or only
  // those whose document has not listed them yet, then compares and marks.
  void Collect(bool Everyone);
  void Listed(std::size_t Slot, const QString& Round, const QVariant& Listing);
  void Compare();
  void Apply();
  void Applied(const TPerSlot<QString>& Rounds, const TPageScripts::TAnswers& Answers);
  // The ad markers of pages at Url, which the pages learn when they are
  // an engine's.
  QJsonObject AdMarkers(const QUrl& Url);
  // Gives the new documents of the pages the hosts known.
  void Watch();
  void ScriptMessage(std::size_t Index, const QString& Message);
  // The organic result of Slot that Link leads to and that has a mark.
  const TOrganicResult* MarkedResult(std::size_t Slot, const QUrl& Link) const;
  std::u16string Name(std::size_t Slot) const;

  TPerSlot<QPointer<QWebEnginePage>> FPages;
  TPreferencesStore& FPreferences;
  TSwitchedFeature* FDimAds = nullptr;
  TPerSlot<std::u16string> FNames;
  int FAsked = 0;
  // Each page's listing, how many loads it started and whether one is under
  // way, and whether the listing is its document's own (from its load or its
  // completion).
  TPerSlot<TListing> FListings;
  TPerSlot<int> FLoads{};
  TPerSlot<bool> FLoading{};
  TPerSlot<bool> FOwn{};
  // The listings of the round compared last, and its marks.
  std::chrono::sys_seconds FTime{};
  TPerSlot<TListing> FCompared;
  TRankMarks FMarks;
  // The ad markers of the engines' hosts seen last (host -> markers), which
  // every new document gets.
  QJsonObject FKnownHosts;
  QStringList FHostOrder;
  // What the console messages of the page script start with: the page's
  // channel (the program's prefix and the secret) and, without the prefix,
  // the secret.
  QString FSecret;
  QString FChannel;
  // Both halves of a round go through it, so a new round drops either.
  TPageScripts FScripts{QStringLiteral("sharedresults.js"), QStringLiteral("varneskShared"), this};
};
