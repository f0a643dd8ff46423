#include "panes/heldpane.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "panes/fakebrowserpane.h"
#include "panes/fakemainwindowview.h"
#include "panes/pagecompletion.h"

namespace {

using Strings = std::vector<std::string>;
using Texts = std::vector<std::u16string>;

TEST(HeldPane, WithoutABrowserItIsAnEmptyPaneThatTakesNoInput) {
  THeldPane pane;
  EXPECT_EQ(pane.Browser(), nullptr);
  EXPECT_FALSE(pane.HasDocument());
  EXPECT_FALSE(pane.HasBody());
  EXPECT_EQ(pane.RootClientWidth(), 0);
  EXPECT_EQ(pane.DocumentUrl(), u"");
  EXPECT_FALSE(pane.HasFocus());
  EXPECT_EQ(pane.ScreenRect(), TScreenRect{});
  pane.ScrollHorizontallyTo(150);
  pane.Focus();
  EXPECT_FALSE(pane.HasFocus());

  TFakeBrowserPane browser;
  pane.Attach(browser);
  // Neither the scroll nor the focus reaches the browser later.
  EXPECT_EQ(browser.Calls, Strings{});
}

// The requests made before the browser exists, and what it is asked once attached.
struct THeldCase {
  const char* Name;
  Strings Requests;  // "file" opens the start page, "search" navigates
  Strings Calls;
  Texts Navigations;
};

class HeldRequests : public testing::TestWithParam<THeldCase> {};

TEST_P(HeldRequests, TheLastOneIsCarriedOutAtAttach) {
  THeldPane pane;
  for (const std::string& request : GetParam().Requests) {
    if (request == "file") {
      pane.OpenLocalFile(u"/opt/varnesk/start1.htm", u"https://www.google.com");
    } else {
      pane.Navigate(u"https://www.google.com/search?q=" + std::u16string(request.begin(), request.end()));
    }
  }
  TFakeBrowserPane browser;
  pane.Attach(browser);
  EXPECT_EQ(browser.Calls, GetParam().Calls);
  EXPECT_EQ(browser.Navigations, GetParam().Navigations);
  if (!browser.Sites.empty()) {
    EXPECT_EQ(browser.Sites, Texts{u"https://www.google.com"});
  }
  // Carried out once: a second attach asks nothing more.
  pane.Attach(browser);
  EXPECT_EQ(browser.Calls, GetParam().Calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldRequests,
    testing::Values(THeldCase{"Nothing", {}, {}, {}},
                    THeldCase{"StartPage", {"file"}, {"OpenLocalFile"}, {u"/opt/varnesk/start1.htm"}},
                    THeldCase{"SearchOvertakesStartPage",
                              {"file", "red"},
                              {"Navigate"},
                              {u"https://www.google.com/search?q=red"}},
                    THeldCase{"LaterSearchWins",
                              {"file", "red", "blue"},
                              {"Navigate"},
                              {u"https://www.google.com/search?q=blue"}},
                    THeldCase{"StartPageAfterSearch", {"red", "file"}, {"OpenLocalFile"}, {u"/opt/varnesk/start1.htm"}}),
    [](const testing::TestParamInfo<THeldCase>& Info) { return std::string(Info.param.Name); });

TEST(HeldPane, OnceAttachedItIsTheBrowser) {
  THeldPane pane;
  TFakeBrowserPane browser;
  browser.Rect = {10, 20, 110, 220};
  browser.ClientWidth = 812;
  pane.Attach(browser);
  EXPECT_EQ(pane.Browser(), &browser);
  // The browser's events reach no handler yet, and nothing fails.
  browser.OnBeforeNavigate2();
  browser.OnDocumentComplete();

  pane.Navigate(u"https://www.bing.com/search?q=red");
  pane.OpenLocalFile(u"/opt/varnesk/start2.htm", u"");
  pane.ScrollHorizontallyTo(100);
  pane.Focus();
  EXPECT_TRUE(pane.HasFocus());
  EXPECT_TRUE(pane.HasDocument());
  EXPECT_TRUE(pane.HasBody());
  EXPECT_EQ(pane.RootClientWidth(), 812);
  EXPECT_EQ(pane.DocumentUrl(), browser.Url);
  EXPECT_EQ(pane.ScreenRect(), (TScreenRect{10, 20, 110, 220}));
  EXPECT_EQ(browser.Navigations, (Texts{u"https://www.bing.com/search?q=red", u"/opt/varnesk/start2.htm"}));
  EXPECT_EQ(browser.Scrolls, std::vector<std::int32_t>{100});
  EXPECT_EQ(browser.Sites, Texts{u""});
}

// The page completion, bound to the panes before their browsers exist,
// counts the pages that the browsers load once attached, and scrolls them.
TEST(HeldPane, CompletionBoundBeforeTheBrowsersCountsTheirPages) {
  std::array<THeldPane, 3> panes;
  TPaneDoneFlags flags;
  TSettings settings{true, true, 150, 100, 120};
  TFakeMainWindowView view;
  view.Edit4 = u"solar";
  TPageCompletion completion({&panes[0], &panes[1], &panes[2]}, flags, settings, view,
                             [](int) { return std::u16string(u"https://engine.example/search?q="); });
  completion.BindEvents();
  for (THeldPane& pane : panes) pane.Navigate(u"https://engine.example/search?q=solar");

  std::array<TFakeBrowserPane, 3> browsers;
  for (std::size_t i = 0; i < panes.size(); ++i) panes[i].Attach(browsers[i]);
  for (TFakeBrowserPane& browser : browsers) {
    EXPECT_EQ(browser.Navigations, Texts{u"https://engine.example/search?q=solar"});
    browser.OnBeforeNavigate2();
    browser.OnDocumentComplete();
  }
  EXPECT_TRUE(flags.PaneDone(1) && flags.PaneDone(2) && flags.PaneDone(3));
  EXPECT_EQ(browsers[0].Scrolls, std::vector<std::int32_t>{150});
  EXPECT_EQ(browsers[2].Scrolls, std::vector<std::int32_t>{120});
  // Every engine answered: the lines are emptied.
  EXPECT_EQ(view.Edit4, u"");
}

}  // namespace
