#include "browsing/startpage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Policy(kStartPagePolicyElement);

TEST(StartPage, ThePolicyFollowsALeadingDoctypeElseLeads) {
  struct Case {
    std::string Html;
    std::string Expected;
    const char* Reason;
  };
  const Case Cases[] = {
      {"<!DOCTYPE html>\n<html><head>", "<!DOCTYPE html>" + Policy + "\n<html><head>", "after the doctype"},
      {"<!doctype HTML PUBLIC \"x\">x", "<!doctype HTML PUBLIC \"x\">" + Policy + "x", "any letter case"},
      {"\xEF\xBB\xBF  <!-- a > b --><?xml x?>\n<!DOCTYPE html><p>",
       "\xEF\xBB\xBF  <!-- a > b --><?xml x?>\n<!DOCTYPE html>" + Policy + "<p>",
       "mark, blanks, comment and instruction before the doctype"},
      {"<html><p>x", Policy + "<html><p>x", "no doctype"},
      {"\xEF\xBB\xBF<p>x", "\xEF\xBB\xBF" + Policy + "<p>x", "no doctype, after the byte order mark"},
      {"<!-- open <!DOCTYPE html>", Policy + "<!-- open <!DOCTYPE html>", "an unclosed comment"},
      {"<!DOCTYPE html", Policy + "<!DOCTYPE html", "an unclosed doctype"},
      {"<p><!DOCTYPE html>", Policy + "<p><!DOCTYPE html>", "a doctype after content is no doctype"},
      {"", Policy, "an empty page"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Reason);
    EXPECT_EQ(StartPageForSite(C.Html), C.Expected);
  }
}

TEST(StartPage, PagesThatCannotTakeThePolicyAreLeftToTheFile) {
  EXPECT_EQ(StartPageForSite(std::string("\xFF\xFE<\0h\0", 6)), std::nullopt);
  EXPECT_EQ(StartPageForSite(std::string("\xFE\xFF\0<\0h", 6)), std::nullopt);
  EXPECT_EQ(StartPageForSite(std::string(kMaxStartPageBytes + 1, 'x')), std::nullopt);
  EXPECT_NE(StartPageForSite(std::string(kMaxStartPageBytes, 'x')), std::nullopt);
}

}  // namespace
