#include "comparison/rankmarks.h"

#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TNames = TPerSlot<std::u16string>;

struct TLettersCase {
  TNames Names;
  TPerSlot<std::string> Letters;
};

TEST(EngineLetters, UseAsManyLettersAsTellTheEnginesApart) {
  const TLettersCase cases[] = {
      {{u"Google", u"Bing", u"Yahoo"}, {"G", "B", "Y"}},
      {{u"google", u"bing", u"yahoo"}, {"G", "B", "Y"}},
      {{u"Google", u"Bing", u"Brave"}, {"G", "Bi", "Br"}},
      {{u"DuckDuckGo", u"Bing", u"Dogpile"}, {"Du", "B", "Do"}},
      {{u"Startpage", u"Startpage", u"Swisscows"}, {"St", "St", "Sw"}},
      {{u"Google", u"GOOGLE", u"Bing"}, {"G", "G", "B"}},
      {{u"", u"", u"DuckDuckGo"}, {"G", "B", "D"}},
      {{u"\U0001F50Dfind", u"Bing", u"\U0001F50Dseek"}, {"\U0001F50Df", "B", "\U0001F50Ds"}},
      {{u"\U0001F600x", u"Bing", u"Yahoo"}, {"\U0001F600", "B", "Y"}},
      {{u"www.google.com", u"www.bing.com", u"search.yahoo.com"}, {"G", "B", "Y"}},
      {{u"www.bing.com", u"search.brave.com", u"Google"}, {"Bi", "Br", "G"}},
      {{u"www.google.co.uk", u"google.de", u"Bing"}, {"G", "G", "B"}},
      {{u"127.0.0.1", u"Ask Jeeves. Now", u"Bing"}, {"1", "A", "B"}},
  };
  for (const TLettersCase& c : cases) {
    SCOPED_TRACE(c.Letters[0] + " " + c.Letters[1] + " " + c.Letters[2]);
    const TNames letters = EngineLetters(c.Names);
    for (std::size_t slot = 0; slot < letters.size(); ++slot) EXPECT_EQ(EncodeUtf8(letters[slot]), c.Letters[slot]);
  }
}

std::vector<TOrganicResult> Results(std::vector<std::u16string> Addresses) {
  std::vector<TOrganicResult> results;
  for (std::u16string& address : Addresses) {
    results.push_back({static_cast<int>(results.size() + 1), std::move(address), u"", false, 0});
  }
  return results;
}

struct TShownMark {
  std::vector<std::pair<int, int>> Elsewhere;
  std::string Text;
  std::string Tooltip;
  bool operator==(const TShownMark&) const = default;
};

std::vector<TShownMark> Shown(const std::vector<TRankMark>& Marks) {
  std::vector<TShownMark> shown;
  for (const TRankMark& mark : Marks) {
    TShownMark s{{}, EncodeUtf8(mark.Text), EncodeUtf8(mark.Tooltip)};
    for (const TSlotRank& at : mark.Elsewhere) s.Elsewhere.emplace_back(at.Slot, at.Rank);
    shown.push_back(std::move(s));
  }
  return shown;
}

TEST(RankMarks, GiveEachResultsRanksInTheOtherPanes) {
  const TPerSlot<std::vector<TOrganicResult>> results{
      Results({u"a.org", u"b.org", u"c.org"}),
      Results({u"b.org", u"a.org"}),
      Results({u"v.org", u"w.org", u"x.org", u"y.org", u"a.org", u"b.org"}),
  };
  const TRankMarks marks = RankMarks(results, {u"Google", u"Bing", u"Yahoo"});
  EXPECT_EQ(Shown(marks[0]), (std::vector<TShownMark>{
                                 {{{2, 2}, {3, 5}}, "B2 \u00B7 Y5", "Also Bing #2, Yahoo #5"},
                                 {{{2, 1}, {3, 6}}, "B1 \u00B7 Y6", "Also Bing #1, Yahoo #6"},
                                 {{}, "", ""},
                             }));
  EXPECT_EQ(Shown(marks[1]), (std::vector<TShownMark>{
                                 {{{1, 2}, {3, 6}}, "G2 \u00B7 Y6", "Also Google #2, Yahoo #6"},
                                 {{{1, 1}, {3, 5}}, "G1 \u00B7 Y5", "Also Google #1, Yahoo #5"},
                             }));
  EXPECT_EQ(Shown(marks[2])[4], (TShownMark{{{1, 1}, {2, 2}}, "G1 \u00B7 B2", "Also Google #1, Bing #2"}));
}

TEST(RankMarks, NameTheEnginesGivenAndLeaveOutASlotWithoutResults) {
  const TPerSlot<std::vector<TOrganicResult>> results{
      Results({u"a.org", u"b.org"}),
      Results({}),
      Results({u"b.org"}),
  };
  const TRankMarks marks = RankMarks(results, {u"Google", u"Brave", u"Bing"});
  EXPECT_EQ(Shown(marks[0]), (std::vector<TShownMark>{{{}, "", ""}, {{{3, 1}}, "Bi1", "Also Bing #1"}}));
  EXPECT_TRUE(marks[1].empty());
  EXPECT_EQ(Shown(marks[2]), (std::vector<TShownMark>{{{{1, 2}}, "G2", "Also Google #2"}}));
}

}  // namespace
