#include "browsing/startpage.h"

namespace {

bool IsBlank(char C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f'; }

bool StartsWithNoCase(std::string_view Text, std::string_view Prefix) {
  if (Text.size() < Prefix.size()) return false;
  for (std::size_t i = 0; i < Prefix.size(); ++i) {
    char C = Text[i];
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
    if (C != Prefix[i]) return false;
  }
  return true;
}

// Where the policy goes: after what may stand before a doctype, and after
// the doctype itself when there is one.
std::size_t PolicyPlace(std::string_view Html) {
  std::size_t At = Html.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  const std::size_t Start = At;
  for (;;) {
    while (At < Html.size() && IsBlank(Html[At])) ++At;
    const std::string_view Rest = Html.substr(At);
    std::size_t End = std::string_view::npos;
    std::size_t EndLength = 1;
    if (Rest.substr(0, 4) == "<!--") {
      End = Rest.find("-->", 4);
      EndLength = 3;
    } else if (Rest.substr(0, 2) == "<?") {
      End = Rest.find('>', 2);
    } else if (StartsWithNoCase(Rest, "<!doctype")) {
      End = Rest.find('>', 9);
      return End == std::string_view::npos ? Start : At + End + 1;
    } else {
      // No doctype: the policy leads, as a document's head would.
      return Start;
    }
    if (End == std::string_view::npos) return Start;
    At += End + EndLength;
  }
}

}  // namespace

std::optional<std::string> StartPageForSite(std::string_view Html) {
  if (Html.size() > kMaxStartPageBytes) return std::nullopt;
  if (Html.substr(0, 2) == "\xFF\xFE" || Html.substr(0, 2) == "\xFE\xFF") return std::nullopt;
  const std::size_t Place = PolicyPlace(Html);
  std::string Page;
  Page.reserve(Html.size() + kStartPagePolicyElement.size());
  Page.append(Html.substr(0, Place));
  Page.append(kStartPagePolicyElement);
  Page.append(Html.substr(Place));
  return Page;
}
