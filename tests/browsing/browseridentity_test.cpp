#include "browsing/browseridentity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A user agent the engine gives, and the one the program makes of it.
struct TAgentCase {
  const char16_t* Given;
  const char16_t* Made;
  const char* Reason;
};

TEST(BrowserIdentity, UserAgentLosesOnlyTheQtWebEngineToken) {
  const TAgentCase Cases[] = {
      {u"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) QtWebEngine/6.4.2 "
       u"Chrome/102.0.5005.177 Safari/537.36",
       u"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/102.0.5005.177 "
       u"Safari/537.36",
       "Qt 6.4 on Linux"},
      {u"Mozilla/5.0 Chrome/102.0 Safari/537.36", u"Mozilla/5.0 Chrome/102.0 Safari/537.36", "no token"},
      {u"Mozilla/5.0 Chrome/102.0 QtWebEngine/6.4.2", u"Mozilla/5.0 Chrome/102.0", "token at the end"},
      {u"QtWebEngine/6.4.2", u"", "token alone"},
      {u"", u"", "empty"},
  };
  for (const TAgentCase& C : Cases) {
    SCOPED_TRACE(C.Reason);
    EXPECT_EQ(BrowserUserAgent(C.Given), std::u16string(C.Made));
  }
}

TEST(BrowserIdentity, AcceptLanguageFollowsTheUsersLanguages) {
  struct Case {
    std::vector<std::u16string> Languages;
    const char16_t* Header;
    const char* Reason;
  };
  const Case Cases[] = {
      {{u"de-DE", u"de", u"en-US", u"en"}, u"de-DE,de,en-US,en", "order kept"},
      {{u"fr_CA", u"fr"}, u"fr-CA,fr", "underscore becomes a hyphen"},
      {{u"en-US", u"en_US", u"en"}, u"en-US,en", "each language once"},
      {{}, u"en-US,en", "the locale gives none"},
      {{u"C"}, u"en-US,en", "the C locale"},
      {{u"POSIX", u"*", u""}, u"en-US,en", "nothing that names a language"},
      {{u"nl-NL", u"nl;q=1", u"x y"}, u"nl-NL", "header syntax in a tag is dropped"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Reason);
    EXPECT_EQ(AcceptLanguage(C.Languages), std::u16string(C.Header));
  }
}

TEST(BrowserIdentity, PhoneUserAgentIsAndroidChromeOfTheSameVersion) {
  const TAgentCase Cases[] = {
      {u"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/102.0.5005.177 "
       u"Safari/537.36",
       u"Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/102.0.5005.177 "
       u"Mobile Safari/537.36",
       "Qt 6.4 on Linux"},
      {u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/118.0.0.0 "
       u"Safari/537.36",
       u"Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/118.0.0.0 "
       u"Mobile Safari/537.36",
       "Windows"},
      {u"Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/102.0 Mobile "
       u"Safari/537.36",
       u"Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/102.0 Mobile "
       u"Safari/537.36",
       "a phone already"},
      {u"Mozilla/5.0 Chrome/102.0", u"Mozilla/5.0 Chrome/102.0 Mobile", "no platform, no Safari"},
      {u"Mozilla/5.0 (X11; Linux\r\nX-Injected: 1) Safari/1\u00E9",
       u"Mozilla/5.0 (Linux; Android 10; K) Mobile Safari/1", "what no header may carry"},
      {u"Mozilla/5.0 (unclosed Safari/1", u"Mozilla/5.0 (unclosed Mobile Safari/1", "a group never closed"},
      {u"", u"Mobile", "empty"},
  };
  for (const TAgentCase& C : Cases) {
    SCOPED_TRACE(C.Reason);
    EXPECT_EQ(PhoneUserAgent(C.Given), std::u16string(C.Made));
  }
}

TEST(BrowserIdentity, PhoneRequestsSayPhoneInEveryHeaderThatTells) {
  const THeaderList Expected{
      {u"User-Agent", u"Mozilla/5.0 (Linux; Android 10; K) Chrome/102.0 Mobile Safari/537.36"},
      {u"Sec-CH-UA-Mobile", u"?1"},
      {u"Sec-CH-UA-Platform", u"\"Android\""},
  };
  EXPECT_EQ(PhoneRequestHeaders(u"Mozilla/5.0 (X11; Linux x86_64) Chrome/102.0 Safari/537.36"), Expected);
}

}  // namespace
