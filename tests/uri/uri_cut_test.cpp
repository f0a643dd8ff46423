#include "uri/uri.h"

#include <gtest/gtest.h>

#include "uritesthelpers.h"

namespace {

struct TCutCase {
  std::u16string_view Input = {};
  std::u16string_view Protocol = {};
  std::u16string_view Username = {};
  std::u16string_view Password = {};
  std::u16string_view Host = {};
  std::u16string_view Port = {};
  std::u16string_view Path = {};
  std::u16string_view Document = {};
  std::u16string_view Params = {};
  std::u16string_view Bookmark = {};
  TIPVersion IPVersion = IPv4;
};

void ExpectParts(const TUri& AUri, const TCutCase& AExpected) {
  EXPECT_EQ(AUri.Protocol(), AExpected.Protocol);
  EXPECT_EQ(AUri.Username(), AExpected.Username);
  EXPECT_EQ(AUri.Password(), AExpected.Password);
  EXPECT_EQ(AUri.Host(), AExpected.Host);
  EXPECT_EQ(AUri.Port(), AExpected.Port);
  EXPECT_EQ(AUri.Path(), AExpected.Path);
  EXPECT_EQ(AUri.Document(), AExpected.Document);
  EXPECT_EQ(AUri.Params(), AExpected.Params);
  EXPECT_EQ(AUri.Bookmark(), AExpected.Bookmark);
  EXPECT_EQ(AUri.IPVersion(), AExpected.IPVersion);
}

const TCutCase CutCases[] = {
    {.Input = u""},
    {.Input = u"http://host", .Protocol = u"http", .Host = u"host", .Path = u"/"},
    // Parameters are cut before the host is looked at.
    {.Input = u"http://host?q=a", .Protocol = u"http", .Host = u"host", .Path = u"/", .Params = u"q=a"},
    {.Input = u"http://host/search?", .Protocol = u"http", .Host = u"host", .Path = u"/", .Document = u"search"},
    {.Input = u"http://host//x", .Protocol = u"http", .Host = u"host", .Path = u"//", .Document = u"x"},
    // "#" in the path stays there; "#" in the parameters stays there.
    {.Input = u"http://host/a#b/c", .Protocol = u"http", .Host = u"host", .Path = u"/a#b/", .Document = u"c"},
    {.Input = u"http://host/p?q=a#b", .Protocol = u"http", .Host = u"host", .Path = u"/", .Document = u"p",
     .Params = u"q=a#b"},
    {.Input = u"http://host/c.html#top?x=1", .Protocol = u"http", .Host = u"host", .Path = u"/",
     .Document = u"c.html", .Params = u"x=1", .Bookmark = u"top"},
    {.Input = u"ftp://user:pass@host:8080/a/b/c.html#top", .Protocol = u"ftp", .Username = u"user",
     .Password = u"pass", .Host = u"host", .Port = u"8080", .Path = u"/a/b/", .Document = u"c.html",
     .Bookmark = u"top"},
    // Cut at the last "@": the user name keeps the first.
    {.Input = u"http://a@b@host/", .Protocol = u"http", .Username = u"a@b", .Host = u"host", .Path = u"/"},
    // The password keeps every ":" after the first.
    {.Input = u"http://user:pa:ss@host/", .Protocol = u"http", .Username = u"user", .Password = u"pa:ss",
     .Host = u"host", .Path = u"/"},
    // A password without a user name is dropped.
    {.Input = u"http://:pass@host/", .Protocol = u"http", .Host = u"host", .Path = u"/"},
    // A "/" in the user information ends the authority.
    {.Input = u"http://user/x@host/d", .Protocol = u"http", .Host = u"user", .Path = u"/x@host/",
     .Document = u"d"},
    {.Input = u"HTTP://host:80/", .Protocol = u"HTTP", .Host = u"host", .Port = u"80", .Path = u"/"},
    {.Input = u"http://host:/x", .Protocol = u"http", .Host = u"host", .Path = u"/", .Document = u"x"},
    {.Input = u"http://host:80:90/", .Protocol = u"http", .Host = u"host", .Port = u"80:90", .Path = u"/"},
    {.Input = u"http://[::1]:8080/x", .Protocol = u"http", .Host = u"::1", .Port = u"8080", .Path = u"/",
     .Document = u"x", .IPVersion = IPv6},
    // Text before "[" and between "]" and ":" is dropped.
    {.Input = u"http://x[::1]y:81/", .Protocol = u"http", .Host = u"::1", .Port = u"81", .Path = u"/",
     .IPVersion = IPv6},
    {.Input = u"http://[::1]junk/", .Protocol = u"http", .Host = u"::1", .Path = u"/", .IPVersion = IPv6},
    {.Input = u"http://u:p@[fe80::1%25en0]:8:0?q", .Protocol = u"http", .Username = u"u", .Password = u"p",
     .Host = u"fe80::1%25en0", .Port = u"8:0", .Path = u"/", .Params = u"q", .IPVersion = IPv6},
    // "[" without a later "]": an ordinary host, cut at its first ":".
    {.Input = u"http://[::1/x", .Protocol = u"http", .Host = u"[", .Port = u":1", .Path = u"/", .Document = u"x"},
    {.Input = u"http://]x[:1/", .Protocol = u"http", .Host = u"]x[", .Port = u"1", .Path = u"/"},
    {.Input = u"http://", .Protocol = u"http", .Path = u"/"},
    {.Input = u"http:///x", .Protocol = u"http", .Path = u"/", .Document = u"x"},
    {.Input = u"http://:8080/x", .Protocol = u"http", .Port = u"8080", .Path = u"/", .Document = u"x"},
    // Backslashes before the "?" become slashes, those after it stay.
    {.Input = u"http://h\\a\\b?x\\y", .Protocol = u"http", .Host = u"h", .Path = u"/a/", .Document = u"b",
     .Params = u"x\\y"},
    // The first "://" decides, even after a "?".
    {.Input = u"a?b://c", .Protocol = u"a?b", .Host = u"c", .Path = u"/"},
    {.Input = u"http://h/x://y/z", .Protocol = u"http", .Host = u"h", .Path = u"/x://y/", .Document = u"z"},
    // Without "://": a relative reference.
    {.Input = u"dir\\sub\\doc", .Path = u"dir/sub/", .Document = u"doc"},
    {.Input = u"doc#frag", .Document = u"doc", .Bookmark = u"frag"},
    {.Input = u"/doc", .Path = u"/", .Document = u"doc"},
    {.Input = u"a/b?c/d#e", .Path = u"a/", .Document = u"b", .Params = u"c/d#e"},
    {.Input = u"mailto:x@y", .Document = u"mailto:x@y"},
    {.Input = u"http:\\\\host\\doc", .Path = u"http:\\\\host/", .Document = u"doc"},
    // Text that is not ASCII, unpaired surrogates included, is cut like any other.
    {.Input = u"http://h\u00E9/\U0001F600/\xD800?\xDC00", .Protocol = u"http", .Host = u"h\u00E9",
     .Path = u"/\U0001F600/", .Document = u"\xD800", .Params = u"\xDC00"},
};

TEST(TUriCut, CutsIntoParts) {
  for (const TCutCase& Case : CutCases) {
    SCOPED_TRACE(Show(Case.Input));
    ExpectParts(TUri(Case.Input), Case);
  }
}

TEST(TUriCut, SetURIEmptiesEveryPartNotFound) {
  TUri Uri(u"ftp://user:pass@[::1]:21/a/b?c#d");
  ASSERT_EQ(Uri.IPVersion(), IPv6);
  for (const TCutCase& Case : CutCases) {
    SCOPED_TRACE(Show(Case.Input));
    Uri.SetURI(Case.Input);
    ExpectParts(Uri, Case);
  }
}

TEST(TUriCut, AcceptsItsOwnPartsAsInput) {
  TUri Uri(u"http://h/dir/http://x/y");
  Uri.SetURI(Uri.Path());
  ExpectParts(Uri, {.Protocol = u"/dir/http", .Host = u"x", .Path = u"/"});
}

TEST(TUriCut, PartsAreSetDirectly) {
  TUri Uri;
  Uri.SetProtocol(u"p");
  Uri.SetUsername(u"u");
  Uri.SetPassword(u"w");
  Uri.SetHost(u"h");
  Uri.SetPort(u"o");
  Uri.SetPath(u"a\\b");  // no normalisation, no check
  Uri.SetDocument(u"d/");
  Uri.SetParams(u"?");
  Uri.SetBookmark(u"#");
  Uri.SetIPVersion(TIPVersion::IPv6);
  ExpectParts(Uri, {.Protocol = u"p", .Username = u"u", .Password = u"w", .Host = u"h", .Port = u"o",
                    .Path = u"a\\b", .Document = u"d/", .Params = u"?", .Bookmark = u"#", .IPVersion = IPv6});
}

TEST(TUriNormalizePath, TurnsBackslashesIntoSlashes) {
  struct TCase {
    std::u16string_view Input;
    std::u16string_view Expected;
  };
  const TCase Cases[] = {
      {u"", u""},
      {u"a\\b\\c", u"a/b/c"},
      {u"http://h\\a\\b?x\\y", u"http://h/a/b?x\\y"},
      {u"a\\b#c\\d", u"a/b#c\\d"},
      // The two characters right after the first ":" are skipped when both are slashes.
      {u"http:\\\\h\\a", u"http:\\\\h/a"},
      {u"h:/\\x\\y", u"h:/\\x/y"},
      {u"x:\\\\", u"x:\\\\"},
      // Only one slash after ":", or only one character left: nothing is skipped.
      {u"c:\\dir\\f", u"c:/dir/f"},
      {u"x:\\", u"x:/"},
      // Backslashes before the first ":" stay; a "?" before it stops nothing.
      {u"a\\b:c\\d", u"a\\b:c/d"},
      {u"a?b\\c:d\\e?f\\g", u"a?b\\c:d/e?f\\g"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Show(Case.Input));
    std::u16string Text(Case.Input);
    TUri::NormalizePath(Text);
    EXPECT_EQ(Text, Case.Expected);
  }
}

}  // namespace
