/*
 * Checks three URL decisions. openUrlRefusal returns a reason why a URL may not be handed to the
 * default application, or nothing when it may. isAppUri accepts only the app's own origin.
 * decideNavigation chooses follow, refuse or open-outside from the URI, whether the user activated
 * a link, and whether a new window is asked for.
 */
#include "core/url_policy.hpp"

#include <gtest/gtest.h>

namespace quor::shell {
namespace {

// Schemes match in any case. For http and https, ports, user info, IPv6 hosts, query, fragment and
// non-ASCII UTF-8 in the host or path are all accepted; mailto and tel need no host.
TEST(OpenUrlPolicy, AllowsMailtoTelHttpAndHttps) {
  for (const std::string_view url :
       {"https://example.com", "http://example.com/path?q=1#f", "HTTPS://EXAMPLE.COM/",
        "hTtP://example.com:8080/", "https://user@example.com/", "https://[::1]:443/",
        "https://\xC3\xA9xample.com/caf\xC3\xA9", "mailto:someone@example.com",
        "MAILTO:a@b.c?subject=hi", "tel:+420123456789", "Tel:555"}) {
    EXPECT_EQ(openUrlRefusal(url), std::nullopt) << url;
  }
}

TEST(OpenUrlPolicy, RefusesEverythingElse) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "the URL is empty"},
      {"file:///etc/passwd", "the scheme `file` is not allowed"},
      {"FILE:///etc/passwd", "the scheme `file` is not allowed"},
      {"javascript:alert(1)", "the scheme `javascript` is not allowed"},
      {"data:text/html,<script>alert(1)</script>", "the scheme `data` is not allowed"},
      {"vbscript:msgbox", "the scheme `vbscript` is not allowed"},
      {"smb://host/share", "the scheme `smb` is not allowed"},
      {"quor://app/index.html", "the scheme `quor` is not allowed"},
      {"https+evil://x", "the scheme `https+evil` is not allowed"},
      {"ms-settings:", "the scheme `ms-settings` is not allowed"},
      {"example.com", "the URL has no scheme"},
      {"//example.com/x", "the URL has no scheme"},
      {":https://x", "the URL has no scheme"},
      {"1http://x", "the URL has no scheme"},
      {"ht_tp://x", "the URL has no scheme"},
      {"/etc/passwd", "the URL has no scheme"},
      {"C:\\Windows\\system32\\calc.exe", "the scheme `c` is not allowed"},
      {" https://example.com", "the URL contains whitespace or control characters"},
      {"https://example.com ", "the URL contains whitespace or control characters"},
      {"java\tscript:alert(1)", "the URL contains whitespace or control characters"},
      {"ht\ntps://example.com", "the URL contains whitespace or control characters"},
      {"https://exa mple.com", "the URL contains whitespace or control characters"},
      {std::string_view("https://x\0.com", 14),
       "the URL contains whitespace or control characters"},
      {"\x7Fhttps://x", "the URL contains whitespace or control characters"},
      {"https://x.com/\xC2\x85", "the URL contains whitespace or control characters"},      // NEL
      {"https://x.com/\xE2\x80\xAE", "the URL contains whitespace or control characters"},  // RLO
      {"\xE2\x80\x8Bhttps://x.com", "the URL contains whitespace or control characters"},   // ZWSP
      {"\xEF\xBB\xBFhttps://x.com", "the URL contains whitespace or control characters"},   // BOM
      {"https://x.com/\xFF", "the URL is not valid UTF-8"},
      {"https:", "the URL has no host"},
      {"https:example.com", "the URL has no host"},
      {"https://", "the URL has no host"},
      {"https:///path", "the URL has no host"},
      {"https://user@/x", "the URL has no host"},
      {"https://:443/", "the URL has no host"},
      {"https:\\\\evil.com", "the URL contains a backslash"},
      {"https://evil.com\\@good.com", "the URL contains a backslash"},
      {"mailto:", "the mailto address is empty"},
      {"tel:", "the tel address is empty"},
  };
  // PrintToString shows the URL quoted and escaped, so a NUL or a control byte in a failing case
  // stays visible in the output.
  for (const auto& [url, reason] : cases) {
    const auto refusal = openUrlRefusal(url);
    ASSERT_TRUE(refusal) << ::testing::PrintToString(std::string(url));
    EXPECT_TRUE(refusal->starts_with(reason)) << *refusal;
  }
}

// Only the exact authority "app" qualifies: no user info, port, longer or suffixed host, missing
// "//" or extra slash. A path, query or fragment may follow it.
TEST(AppUri, OnlyTheAppOrigin) {
  for (const std::string_view uri :
       {"quor://app", "quor://app/", "quor://app/index.html", "quor://app?x", "quor://app#y"}) {
    EXPECT_TRUE(isAppUri(uri)) << uri;
  }
  for (const std::string_view uri :
       {"", "quor:", "quor://", "quor://apps/", "quor://app.x/", "quor://app:1/", "quor://a@app/",
        "quor:app/index.html", "http://app/", "https://quor.app/", "about:blank", "quor:///app/"}) {
    EXPECT_FALSE(isAppUri(uri)) << uri;
  }
}

// In each request the two flags are linkActivatedByUser and then newWindow. App documents and
// about:srcdoc are followed whether or not a link was clicked, but only when no new window is
// asked for. Clicked http, https, mailto and tel links open outside even when a new window is
// asked for. Everything else is refused, including unclicked web URLs and malformed clicked ones.
TEST(Navigation, TheWindowKeepsItsPage) {
  using enum NavigationVerdict;
  struct Case {
    NavigationRequest request;
    NavigationVerdict verdict;
  };
  const Case cases[] = {
      // the app's own documents load, whoever asks (start-up, reload, WebDriver)
      {{"quor://app/index.html", false, false}, kFollow},
      {{"quor://app/index.html", true, false}, kFollow},
      {{"quor://app/other.html#x", false, false}, kFollow},
      // as do inline frames' own documents
      {{"about:srcdoc", false, false}, kFollow},
      {{"about:srcdoc", true, true}, kRefuse},
      // but never into a second window
      {{"quor://app/index.html", true, true}, kRefuse},
      // a script (location.href = ...) or a drop goes nowhere
      {{"https://example.com/", false, false}, kRefuse},
      {{"about:blank", false, false}, kRefuse},
      {{"file:///home/user/notes.txt", false, false}, kRefuse},
      {{"data:text/html,hi", false, false}, kRefuse},
      {{"mailto:a@b.c", false, false}, kRefuse},
      {{"https://example.com/", false, true}, kRefuse},
      // links the user clicks: the open service's schemes go to the default application
      {{"https://example.com/", true, false}, kOpenWithDefaultApplication},
      {{"http://example.com/a?b", true, false}, kOpenWithDefaultApplication},
      {{"mailto:someone@example.com", true, false}, kOpenWithDefaultApplication},
      {{"tel:+420123456789", true, false}, kOpenWithDefaultApplication},
      {{"https://example.com/", true, true}, kOpenWithDefaultApplication},
      // and the rest is refused even from a click
      {{"about:blank", true, false}, kRefuse},
      {{"file:///etc/passwd", true, false}, kRefuse},
      {{"javascript:alert(1)", true, false}, kRefuse},
      {{"quor://apps/index.html", true, false}, kRefuse},
      {{"https://exa mple.com/", true, false}, kRefuse},
      {{"", true, false}, kRefuse},
  };
  // EXPECT_EQ does not stop the loop, so every case is checked and reported even after a failure.
  for (const auto& [request, verdict] : cases) {
    EXPECT_EQ(decideNavigation(request), verdict)
        << request.uri << " link " << request.linkActivatedByUser << " new window "
        << request.newWindow;
  }
}

}  // namespace
}  // namespace quor::shell
