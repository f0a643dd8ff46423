#include "uri/uri.h"

#include <gtest/gtest.h>

#include <exception>
#include <type_traits>

#include "uritesthelpers.h"

namespace {

static_assert(std::is_base_of_v<std::exception, ENetException>);
static_assert(std::is_base_of_v<ENetException, EUriException>);
static_assert(std::is_base_of_v<std::exception, EArgumentException>);
static_assert(IPv4 == 0 && TIPVersion::IPv6 == 1);
static_assert(ofAuthInfo == 0 && TUriOptionalFields::ofBookmark == 1);
static_assert(TUriOptionalFieldsSet{}.bits() == 0);
static_assert(TUriOptionalFieldsSet{ofAuthInfo}.bits() == 1);
static_assert(TUriOptionalFieldsSet{ofBookmark}.bits() == 2);
static_assert(TUriOptionalFieldsSet{ofAuthInfo, ofBookmark}.bits() == 3);

TEST(TUriOptionalFieldsSet, InsertsErasesAndTestsMembers) {
  TUriOptionalFieldsSet Set;
  EXPECT_FALSE(Set.contains(ofAuthInfo));
  Set.insert(ofBookmark);
  Set.insert(ofBookmark);
  EXPECT_TRUE(Set.contains(ofBookmark));
  EXPECT_FALSE(Set.contains(ofAuthInfo));
  EXPECT_EQ(Set, TUriOptionalFieldsSet{ofBookmark});
  Set.insert(ofAuthInfo);
  Set.erase(ofBookmark);
  EXPECT_EQ(Set, TUriOptionalFieldsSet{ofAuthInfo});
  // A value outside the enumeration is in no set.
  Set.insert(static_cast<TUriOptionalFields>(40));
  EXPECT_EQ(Set.bits(), 1);
}

struct TJoinCase {
  std::u16string_view Input;
  std::u16string_view Uri;   // URI(): no user information, no bookmark
  std::u16string_view Full;  // GetFullURI({ofAuthInfo, ofBookmark})
};

TEST(TUriJoin, JoinsCutParts) {
  const TJoinCase Cases[] = {
      {u"http://host", u"http://host/", u"http://host/"},
      {u"http://host?q=a", u"http://host/?q=a", u"http://host/?q=a"},
      // An empty parameter list loses its "?".
      {u"http://host/search?", u"http://host/search", u"http://host/search"},
      {u"http://host//x", u"http://host//x", u"http://host//x"},
      {u"ftp://user:pass@host:8080/a/b/c.html#top", u"ftp://host:8080/a/b/c.html",
       u"ftp://user:pass@host:8080/a/b/c.html#top"},
      {u"http://a@b@host/", u"http://host/", u"http://a@b@host/"},
      // No password: no ":"; no user name: no user information at all.
      {u"http://user:@host/", u"http://host/", u"http://user@host/"},
      {u"http://:pass@host/", u"http://host/", u"http://host/"},
      {u"http://h/d#", u"http://h/d", u"http://h/d"},
      // A bookmark cut from before the parameters is joined after them.
      {u"http://h/c.html#top?x=1", u"http://h/c.html?x=1", u"http://h/c.html?x=1#top"},
      // Default ports are dropped, letter case of the protocol ignored and kept.
      {u"HTTP://host:80/", u"HTTP://host/", u"HTTP://host/"},
      {u"https://host:443/", u"https://host/", u"https://host/"},
      {u"FtP://host:21/", u"FtP://host/", u"FtP://host/"},
      // Any other port, or a protocol not in the list, keeps it; "080" is not "80".
      {u"https://host:80/", u"https://host:80/", u"https://host:80/"},
      {u"ftp://host:80/", u"ftp://host:80/", u"ftp://host:80/"},
      {u"http://host:080/", u"http://host:080/", u"http://host:080/"},
      {u"http://host:80:90/", u"http://host:80:90/", u"http://host:80:90/"},
      {u"gopher://host:80/", u"gopher://host:80/", u"gopher://host:80/"},
      {u"httpx://host:80/", u"httpx://host:80/", u"httpx://host:80/"},
      {u"http://host:/x", u"http://host/x", u"http://host/x"},
      // A host written in brackets gets them back.
      {u"http://[::1]:8080/x", u"http://[::1]:8080/x", u"http://[::1]:8080/x"},
      {u"http://x[::1]y:81/", u"http://[::1]:81/", u"http://[::1]:81/"},
      {u"http://h\\a\\b?x\\y#z", u"http://h/a/b?x\\y#z", u"http://h/a/b?x\\y#z"},
  };
  for (const TJoinCase& Case : Cases) {
    SCOPED_TRACE(Show(Case.Input));
    const TUri Uri(Case.Input);
    EXPECT_EQ(Uri.URI(), Case.Uri);
    EXPECT_EQ(Uri.GetFullURI(), Case.Uri);
    EXPECT_EQ(Uri.GetFullURI({ofAuthInfo, ofBookmark}), Case.Full);
  }
}

TEST(TUriJoin, OptionsAddUserInformationAndBookmarkSeparately) {
  const TUri Uri(u"http://u:p@h/d#b");
  EXPECT_EQ(Uri.GetFullURI({}), u"http://h/d");
  EXPECT_EQ(Uri.GetFullURI({ofAuthInfo}), u"http://u:p@h/d");
  EXPECT_EQ(Uri.GetFullURI({ofBookmark}), u"http://h/d#b");
}

TEST(TUriJoin, JoinsPartsSetByHand) {
  TUri Uri;
  Uri.SetProtocol(u"http");
  Uri.SetHost(u"h");
  Uri.SetPort(u"8");
  Uri.SetPath(u"x/");  // runs straight on from the port
  Uri.SetDocument(u"d");
  EXPECT_EQ(Uri.URI(), u"http://h:8x/d");
  Uri.SetPassword(u"p");  // a password without a user name is left out
  Uri.SetIPVersion(IPv6);
  Uri.SetHost(u"fe80::1");
  EXPECT_EQ(Uri.GetFullURI({ofAuthInfo}), u"http://[fe80::1]:8x/d");
  Uri.SetPath({});
  Uri.SetDocument({});
  Uri.SetParams(u"q");
  EXPECT_EQ(Uri.GetPathAndParams(), u"?q");
  EXPECT_EQ(Uri.URI(), u"http://[fe80::1]:8?q");
}

TEST(TUriJoin, GetPathAndParams) {
  struct TCase {
    std::u16string_view Input;
    std::u16string_view Expected;
  };
  const TCase Cases[] = {
      {u"", u""},
      {u"http://h", u"/"},
      {u"http://h/a/b?x#y", u"/a/b?x#y"},
      {u"http://h/a/b?", u"/a/b"},
      {u"http://h/a/b#c", u"/a/b"},
      {u"a/b?c", u"a/b?c"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Show(Case.Input));
    EXPECT_EQ(TUri(Case.Input).GetPathAndParams(), Case.Expected);
  }
}

TEST(TUriJoin, RefusesEmptyProtocolThenEmptyHost) {
  struct TCase {
    std::u16string_view Input;
    std::string_view Error;
  };
  const TCase Cases[] = {
      {u"", "Protocol field is empty"},
      {u"host/x", "Protocol field is empty"},
      // Two backslashes are not "://".
      {u"http:\\\\host\\doc", "Protocol field is empty"},
      // Both empty: the protocol is tested first.
      {u"://", "Protocol field is empty"},
      {u"http://", "Host field is empty"},
      {u"http:///x", "Host field is empty"},
      {u"http://:8080/x", "Host field is empty"},
      {u"http://u:p@/x", "Host field is empty"},
      {u"http://[]/x", "Host field is empty"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Show(Case.Input));
    const TUri Uri(Case.Input);
    EXPECT_EQ(ErrorOf<EUriException>([&] { (void)Uri.URI(); }), Case.Error);
    EXPECT_EQ(ErrorOf<EUriException>([&] { (void)Uri.GetFullURI({ofAuthInfo, ofBookmark}); }), Case.Error);
  }
}

TEST(TUriJoin, ErrorsAreCaughtThroughTheirBases) {
  const TUri Uri(u"http://");
  EXPECT_EQ(ErrorOf<ENetException>([&] { (void)Uri.URI(); }), "Host field is empty");
  EXPECT_EQ(ErrorOf<std::exception>([&] { (void)Uri.URI(); }), "Host field is empty");
  try {
    (void)Uri.URI();
  } catch (const EUriException& Error) {
    const EUriException Copy = Error;  // copies share the message
    EXPECT_STREQ(Copy.what(), "Host field is empty");
  }
}

}  // namespace
