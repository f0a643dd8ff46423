// A comparison from any collected links, engine names, query and time: the
// organic results are ranked 1, 2, ... with distinct canonical addresses
// (no fragment) and no ad among them, every mark names only other slots,
// the figures lie within 0..1, and the tab-separated text, CSV and JSON
// written of the record read back, by strict readers, to the record's
// values. The JSON holds no raw control character.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "comparison/comparisonrecord.h"
#include "comparison/rankmarks.h"
#include "comparison/recordexport.h"
#include "fuzzsupport.h"
#include "support/recordchecks.h"

namespace {

struct TPage {
  std::u16string Host;
  std::vector<TCollectedLink> Links;
};

// The text's lines: the first is the query; "@host" starts the next engine's
// page, the host also its name; any other line is a link of the page,
// "href<TAB>title". A link line may begin with "!" (an ad), then "^" (behind
// Google's redirect), then a digit d, which stands for
// "https://site<d>.example/", so that the pages share results. U+000B stands
// for a line feed in the query, names and titles.
std::vector<TPage> Pages(std::u16string_view Text, std::u16string& Query) {
  std::vector<TPage> pages;
  std::size_t start = 0;
  for (std::size_t line = 0; start <= Text.size(); ++line) {
    const std::size_t end = std::min(Text.find(u'\n', start), Text.size());
    std::u16string text(Text.substr(start, end - start));
    start = end + 1;
    std::replace(text.begin(), text.end(), u'\v', u'\n');
    if (line == 0) {
      Query = text;
    } else if (text.starts_with(u'@')) {
      if (pages.size() == SlotCount) break;
      pages.push_back({text.substr(1), {}});
    } else if (!pages.empty()) {
      TCollectedLink link;
      std::u16string_view rest = text;
      link.Ad = rest.starts_with(u'!');
      if (link.Ad) rest.remove_prefix(1);
      const bool redirect = rest.starts_with(u'^');
      if (redirect) rest.remove_prefix(1);
      if (!rest.empty() && rest.front() >= u'0' && rest.front() <= u'9') {
        link.Href = u"https://site" + std::u16string(1, rest.front()) + u".example/";
        rest.remove_prefix(1);
      }
      const std::size_t tab = std::min(rest.find(u'\t'), rest.size());
      link.Href += rest.substr(0, tab);
      if (redirect) link.Href = u"https://www.google.com/url?q=" + link.Href;
      if (tab < rest.size()) link.Title = rest.substr(tab + 1);
      pages.back().Links.push_back(std::move(link));
    }
  }
  return pages;
}

std::vector<TOrganicResult> CheckedResults(const TPage& Page) {
  std::vector<TOrganicResult> results = OrganicResults(Page.Host, Page.Links);
  std::set<std::u16string> addresses;
  for (std::size_t r = 0; r < results.size(); ++r) {
    FUZZ_CHECK(results[r].Rank == static_cast<int>(r + 1));
    FUZZ_CHECK(addresses.insert(results[r].Address).second);
    FUZZ_CHECK(results[r].Address.find(u'#') == std::u16string::npos);
    FUZZ_CHECK(results[r].Link < Page.Links.size() && !Page.Links[results[r].Link].Ad);
    FUZZ_CHECK(r == 0 || results[r].Link > results[r - 1].Link);
  }
  return results;
}

bool NoRawControl(const std::string& Json) {
  for (std::size_t i = 0; i < Json.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(Json[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7F) return false;
    if (c == 0xC2 && i + 1 < Json.size() && static_cast<unsigned char>(Json[i + 1]) <= 0x9F) return false;  // C1
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  FuzzedDataProvider fuzz(AData, ASize);
  const std::chrono::sys_seconds time{std::chrono::seconds{fuzz.ConsumeIntegral<long long>()}};
  // Any figure at all, not-a-number and infinities included, must still be written.
  const bool anyFigures = fuzz.ConsumeBool();
  double figures[2] = {};
  if (anyFigures) {
    const std::vector<std::uint8_t> bytes = fuzz.ConsumeBytes<std::uint8_t>(sizeof figures);
    if (!bytes.empty()) std::memcpy(figures, bytes.data(), bytes.size());
  }
  const std::vector<std::uint8_t> rest = fuzz.ConsumeRemainingBytes<std::uint8_t>();
  std::u16string query;
  const std::vector<TPage> pages = Pages(FuzzText(rest.data(), rest.size()), query);

  std::vector<TEngineResults> engines;
  TPerSlot<std::vector<TOrganicResult>> panes;
  TPerSlot<std::u16string> names;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    engines.push_back({pages[p].Host, CheckedResults(pages[p])});
    names[p] = engines[p].Name;
    panes[p] = engines[p].Results;
  }

  const TRankMarks marks = RankMarks(panes, names);
  for (std::size_t p = 0; p < panes.size(); ++p) {
    FUZZ_CHECK(marks[p].size() == panes[p].size());
    for (const TRankMark& mark : marks[p]) {
      FUZZ_CHECK(mark.Text.empty() == mark.Elsewhere.empty() && mark.Tooltip.empty() == mark.Elsewhere.empty());
      for (const TSlotRank& at : mark.Elsewhere) {
        FUZZ_CHECK(at.Slot != static_cast<int>(p + 1) && at.Slot >= 1 && at.Slot <= SlotCount);
        FUZZ_CHECK(at.Rank >= 1 && at.Rank <= static_cast<int>(panes[SlotIndex(at.Slot)].size()));
      }
    }
  }

  TComparisonRecord record = CompareEngines(query, time, engines);
  FUZZ_CHECK(record.Pairs.size() == (engines.size() < 2 ? 0 : engines.size() * (engines.size() - 1) / 2));
  for (const TPairFigures& pair : record.Pairs) {
    FUZZ_CHECK(pair.OverlapAt10 >= 0 && pair.OverlapAt10 <= 1 && pair.Rbo >= 0 && pair.Rbo <= 1);
  }
  if (anyFigures && !record.Pairs.empty()) {
    record.Pairs[0].OverlapAt10 = figures[0];
    record.Pairs[0].Rbo = figures[1];
  }

  const std::optional<TRows> tsv = ReadDelimited(RecordTsv(record), '\t', "\n");
  FUZZ_CHECK(tsv && RowsMismatch(*tsv, record).empty());
  const std::optional<TRows> csv = ReadDelimited(RecordCsv(record), ',', "\r\n");
  FUZZ_CHECK(csv && RowsMismatch(*csv, record).empty());
  const std::string json = RecordJson(record);
  FUZZ_CHECK(NoRawControl(json));
  const std::optional<TJsonValue> value = TJsonReader::Read(json);
  FUZZ_CHECK(value && JsonMismatch(*value, record).empty());
  return 0;
}
