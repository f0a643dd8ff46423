#include "uri/uri.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "uritesthelpers.h"

namespace {

struct TEncodeCase {
  std::u16string_view Query;
  std::u16string_view Expected;
};

TEST(TUriURLEncode, QueryAfterParameterSeparator) {
  const TEncodeCase Cases[] = {
      {u"red apple", u"http://host/search?q=red%20apple"},
      {u"\"red apple\"", u"http://host/search?q=%22red%20apple%22"},
      {u"apple -green", u"http://host/search?q=apple%20-green"},
      {u"\"red apple\" -green -yellow", u"http://host/search?q=%22red%20apple%22%20-green%20-yellow"},
      {u"site:docs.test -green", u"http://host/search?q=site:docs.test%20-green"},
      {u"caf\u00E9", u"http://host/search?q=caf%C3%A9"},
      {u"100% sure", u"http://host/search?q=100%25%20sure"},
      {u"C++", u"http://host/search?q=C++"},
      {u"a&b=c", u"http://host/search?q=a&b=c"},
      {u"C# tips", u"http://host/search?q=C%23%20tips"},
      {u"a\\b", u"http://host/search?q=a%5Cb"},
      {u"\U0001F600", u"http://host/search?q=%F0%9F%98%80"},
      {u"a\tb", u"http://host/search?q=a%09b"},
      {u"\u0080", u"http://host/search?q=\u0080"},
      {u"a?b#c", u"http://host/search?q=a?b%23c"},
      {u"%20", u"http://host/search?q=%2520"},
      {u"\u65E5\u672C", u"http://host/search?q=%E6%97%A5%E6%9C%AC"},
  };
  for (const TEncodeCase& Case : Cases) {
    SCOPED_TRACE(Show(Case.Query));
    EXPECT_EQ(TUri::URLEncode(std::u16string(u"http://host/search?q=") + std::u16string(Case.Query)),
              Case.Expected);
  }
}

TEST(TUriURLEncode, QueryInPathAndDocument) {
  const TEncodeCase Cases[] = {
      {u"red apple", u"http://host/search/red%20apple"},
      {u"C++", u"http://host/search/C%2B%2B"},
      {u"a/b c", u"http://host/search/a/b%20c"},
      // The backslash becomes a slash before the cut.
      {u"a\\b", u"http://host/search/a/b"},
      // Everything after "?" is parameters.
      {u"a?b", u"http://host/search/a?b"},
      // The rest is a bookmark, which the result drops.
      {u"C# tips", u"http://host/search/C"},
      {u"\u0080", u"http://host/search/%C2%80"},
      {u"x y/caf\u00E9", u"http://host/search/x%20y/caf%C3%A9"},
  };
  for (const TEncodeCase& Case : Cases) {
    SCOPED_TRACE(Show(Case.Query));
    EXPECT_EQ(TUri::URLEncode(std::u16string(u"http://host/search/") + std::u16string(Case.Query)),
              Case.Expected);
  }
}

TEST(TUriURLEncode, KeepsProtocolHostAndPortAsTheyStand) {
  const TEncodeCase Cases[] = {
      // User information and bookmark are dropped.
      {u"http://user:pass@host/search?q=x", u"http://host/search?q=x"},
      {u"http://host/search#frag", u"http://host/search"},
      {u"http://host:80/search?q=x", u"http://host/search?q=x"},
      {u"http://host:8080/search?q=x", u"http://host:8080/search?q=x"},
      {u"HTTPS://my host:8 0/s?q=a b", u"HTTPS://my host:8 0/s?q=a%20b"},
      {u"http://h\u00E9te/s?q=1", u"http://h\u00E9te/s?q=1"},
      {u"http://[::1]:8080/search?q=a b", u"http://[::1]:8080/search?q=a%20b"},
      {u"http://host", u"http://host/"},
      {u"http://host?", u"http://host/"},
      {u"http://host/a%2Fb", u"http://host/a%252Fb"},
  };
  for (const TEncodeCase& Case : Cases) {
    SCOPED_TRACE(Show(Case.Query));
    EXPECT_EQ(TUri::URLEncode(Case.Query), Case.Expected);
  }
}

// The escapes of the UTF-8 form of one code unit below U+0800.
std::u16string Escaped(char16_t AUnit) {
  char Text[16];
  if (AUnit < 0x80)
    std::snprintf(Text, sizeof Text, "%%%02X", unsigned{AUnit});
  else
    std::snprintf(Text, sizeof Text, "%%%02X%%%02X", 0xC0 | (AUnit >> 6), 0x80 | (AUnit & 0x3F));
  return std::u16string(Text, Text + std::char_traits<char>::length(Text));
}

TEST(TUriPercentEncode, EveryCodeUnitUpToU0081) {
  // The always-encoded sets; the path's has "+" too.
  const std::u16string_view ParamsSet = u"\"#%*<>[\\]^`{|}";
  const std::u16string PathSet = std::u16string(ParamsSet) + u"+";
  for (char16_t Unit = 0; Unit <= 0x81; ++Unit) {
    SCOPED_TRACE(static_cast<int>(Unit));
    const std::u16string Text(1, Unit);
    const bool PathPasses = Unit >= 0x21 && Unit <= 0x7F && PathSet.find(Unit) == std::u16string::npos;
    const bool ParamsPasses = Unit >= 0x21 && Unit <= 0x80 && ParamsSet.find(Unit) == std::u16string::npos;
    EXPECT_EQ(TUri::PathEncode(Text), PathPasses ? Text : Escaped(Unit));
    EXPECT_EQ(TUri::ParamsEncode(Text), ParamsPasses ? Text : Escaped(Unit));
  }
}

TEST(TUriPercentEncode, Texts) {
  struct TCase {
    std::u16string_view Input;
    std::u16string_view Path;
    std::u16string_view Params;
  };
  const TCase Cases[] = {
      {u"", u"", u""},
      {u"Az09!$&'(),-./:;=?@_~\x7F", u"Az09!$&'(),-./:;=?@_~\x7F", u"Az09!$&'(),-./:;=?@_~\x7F"},
      {u"a b+c%d", u"a%20b%2Bc%25d", u"a%20b+c%25d"},
      {std::u16string_view(u"\0x", 2), u"%00x", u"%00x"},
      {u"\u07FF\u0800\uFFFF", u"%DF%BF%E0%A0%80%EF%BF%BF", u"%DF%BF%E0%A0%80%EF%BF%BF"},
      {u"\U00010000\U0010FFFF", u"%F0%90%80%80%F4%8F%BF%BF", u"%F0%90%80%80%F4%8F%BF%BF"},
      {u"x\u20ACy", u"x%E2%82%ACy", u"x%E2%82%ACy"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Show(Case.Input));
    EXPECT_EQ(TUri::PathEncode(Case.Input), Case.Path);
    EXPECT_EQ(TUri::ParamsEncode(Case.Input), Case.Params);
  }
}

std::string HighError(int AIndex) {
  return "High surrogate char without a following low surrogate char at index: " + std::to_string(AIndex) +
         ". Check that the string is encoded properly";
}

std::string LowError(int AIndex) {
  return "Low surrogate char without a preceding high surrogate char at index: " + std::to_string(AIndex) +
         ". Check that the string is encoded properly";
}

TEST(TUriPercentEncode, RefusesUnpairedSurrogates) {
  struct TCase {
    std::u16string_view Input;
    std::string Error;
  };
  const TCase Cases[] = {
      // A high surrogate at the end.
      {u"ab\xD800", HighError(3)},
      // A high surrogate followed by a plain character.
      {u"a\xD800" u"b", HighError(2)},
      // A high surrogate followed by another high surrogate that is paired.
      {u"\xDBFF\xD800\xDC00", HighError(1)},
      // A low surrogate alone, or before a high one.
      {u"\xDC00", LowError(1)},
      {u"\xDFFF\xD800", LowError(1)},
      // A low surrogate after a complete pair.
      {u"\U0001F600\xDC00", LowError(3)},
      // The first fault counts, even after text that passes.
      {u"abc def \xDC00\xD800", LowError(9)},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Show(Case.Input));
    EXPECT_EQ(ErrorOf<EArgumentException>([&] { (void)TUri::PathEncode(Case.Input); }), Case.Error);
    EXPECT_EQ(ErrorOf<EArgumentException>([&] { (void)TUri::ParamsEncode(Case.Input); }), Case.Error);
  }
}

TEST(TUriURLEncode, Errors) {
  struct TCase {
    std::u16string_view Input;
    std::string Error;
  };
  const TCase Cases[] = {
      {u"", "Protocol field is empty"},
      {u"host/search?q=", "Protocol field is empty"},
      {u"http:///x", "Host field is empty"},
      {u"http://:8080/x", "Host field is empty"},
      // The index counts in the part being encoded.
      {u"http://host/search?q=\xD800", HighError(3)},
      {u"http://host/\xD800/x", HighError(2)},
      {u"http://host/a/a\xDC00" u"b", LowError(2)},
      // The parts are encoded before the join: their errors come first ...
      {u"host/x?q=\xD800", HighError(3)},
      {u"http://?\xDC00", LowError(1)},
      // ... in the order path, document, parameters.
      {u"http://h/\xDC00/d\xD800?\xD800", LowError(2)},
      {u"http://h/d\xD800?\xDC00", HighError(2)},
      // The bookmark is not encoded.
      {u"http://h/d#\xD800", ""},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Show(Case.Input));
    std::string Error;
    try {
      (void)TUri::URLEncode(Case.Input);
    } catch (const EUriException& E) {
      Error = E.what();
    } catch (const EArgumentException& E) {
      Error = E.what();
    }
    EXPECT_EQ(Error, Case.Error);
  }
}

// One byte per code unit, "?" for any above U+00FF; an empty byte string
// for U+00FF itself, to show a character that gives no bytes.
class TLatin1Encoding final : public TByteEncoding {
 public:
  void Encode(std::u16string_view AText, std::string& ABytes) const override {
    for (const char16_t Unit : AText)
      if (Unit != 0xFF) ABytes.push_back(Unit < 0x100 ? static_cast<char>(Unit) : '?');
  }
  void Decode(std::string_view ABytes, std::u16string& AText) const override {
    for (const char Byte : ABytes) AText.push_back(static_cast<unsigned char>(Byte));
  }
};

TEST(TUriByteEncoding, EveryOperationUsesTheGivenEncoding) {
  const TLatin1Encoding Latin1;
  EXPECT_EQ(TUri::PathEncode(u"caf\u00E9 \u20AC", &Latin1), u"caf%E9%20%3F");
  EXPECT_EQ(TUri::ParamsEncode(u"+\u00E9\U0001F600", &Latin1), u"+%E9%3F%3F");
  EXPECT_EQ(TUri::URLEncode(u"http://h/\u00E9/\u00E9?\u00E9", &Latin1), u"http://h/%E9/%E9?%E9");
  // Parameters that give no bytes leave no "?".
  EXPECT_EQ(TUri::URLEncode(u"http://h/d?\u00FF", &Latin1), u"http://h/d");
  EXPECT_EQ(TUri::URLDecode(u"caf%E9%u20AC", &Latin1), u"caf\u00E9?");
  // Surrogates are checked before the encoding is asked.
  EXPECT_EQ(ErrorOf<EArgumentException>([&] { (void)TUri::ParamsEncode(u"\xDC00", &Latin1); }), LowError(1));
  // The shared UTF-8 encoding given by hand is the default.
  EXPECT_EQ(TUri::ParamsEncode(u"\u00E9", &TByteEncoding::UTF8()), u"%C3%A9");
}

TEST(TUriURLEncode, LongQueryIsEncodedWhole) {
  std::u16string Query;
  for (int I = 0; I < 100000; ++I) Query += u"a \u00E9\U0001F600+";
  std::u16string Expected = u"https://www.google.com/search?q=";
  for (int I = 0; I < 100000; ++I) Expected += u"a%20%C3%A9%F0%9F%98%80+";
  EXPECT_EQ(TUri::URLEncode(u"https://www.google.com/search?q=" + Query), Expected);
}

}  // namespace
