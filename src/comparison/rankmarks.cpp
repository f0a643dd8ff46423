#include "comparison/rankmarks.h"

#include "comparison/asciicase.h"
#include "sharedresults/registrabledomain.h"
#include "text/numbertext.h"
#include "text/utf8.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

std::u16string NameOf(const TPerSlot<std::u16string>& Names, std::size_t Slot) {
  return Names[Slot].empty() ? std::u16string(SlotLabel[Slot]) : Names[Slot];
}

// What an engine's letters are taken from: its name, or for a host name its site.
std::u16string Lettered(std::u16string Name) {
  const bool host = Name.find(u'.') != std::u16string::npos && Name.find(u' ') == std::u16string::npos;
  if (!host) return Name;
  std::u16string site = SiteName(Name);
  return site.empty() ? Name : site;
}

std::u16string Folded(std::u16string Name) {
  std::transform(Name.begin(), Name.end(), Name.begin(), AsciiLower);
  return Name;
}

std::size_t CommonPrefix(std::u16string_view A, std::u16string_view B) {
  return static_cast<std::size_t>(std::mismatch(A.begin(), A.end(), B.begin(), B.end()).first - A.begin());
}

}  // namespace

TPerSlot<std::u16string> EngineLetters(const TPerSlot<std::u16string>& Names) {
  TPerSlot<std::u16string> names;
  TPerSlot<std::u16string> folded;
  for (std::size_t slot = 0; slot < names.size(); ++slot) {
    names[slot] = Lettered(NameOf(Names, slot));
    folded[slot] = Folded(names[slot]);
  }
  TPerSlot<std::u16string> letters;
  for (std::size_t slot = 0; slot < names.size(); ++slot) {
    std::size_t length = 1;
    for (std::size_t other = 0; other < names.size(); ++other) {
      if (folded[other] != folded[slot]) length = std::max(length, CommonPrefix(folded[slot], folded[other]) + 1);
    }
    length = std::min(length, names[slot].size());
    if (length > 0 && PairAt(names[slot], length - 1)) ++length;  // a character outside the BMP stays whole
    letters[slot] = names[slot].substr(0, length);
    if (!letters[slot].empty()) letters[slot][0] = AsciiUpper(letters[slot][0]);
  }
  return letters;
}

TRankMarks RankMarks(const TPerSlot<std::vector<TOrganicResult>>& Results, const TPerSlot<std::u16string>& Names) {
  const TPerSlot<std::u16string> letters = EngineLetters(Names);
  TPerSlot<std::unordered_map<std::u16string_view, int>> ranks;
  for (std::size_t slot = 0; slot < Results.size(); ++slot) {
    for (const TOrganicResult& result : Results[slot]) ranks[slot].try_emplace(result.Address, result.Rank);
  }
  TRankMarks marks;
  for (std::size_t slot = 0; slot < Results.size(); ++slot) {
    marks[slot].reserve(Results[slot].size());
    for (const TOrganicResult& result : Results[slot]) {
      TRankMark mark;
      for (std::size_t other = 0; other < Results.size(); ++other) {
        if (other == slot) continue;
        const auto found = ranks[other].find(result.Address);
        if (found == ranks[other].end()) continue;
        const std::u16string rank = NumberText(found->second);
        mark.Text += (mark.Elsewhere.empty() ? u"" : u" \u00B7 ") + letters[other] + rank;
        mark.Tooltip += (mark.Elsewhere.empty() ? u"Also " : u", ") + NameOf(Names, other) + u" #" + rank;
        mark.Elsewhere.push_back({static_cast<int>(other + 1), found->second});
      }
      marks[slot].push_back(std::move(mark));
    }
  }
  return marks;
}
