/*
 * Holds tables of URLs and redirects against the policy that says whether they may be fetched. A
 * verdict is an optional reason: no value allows the URL, a text refuses it. Both tables go
 * through one shared check, under a trace that names the row in a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net/UrlPolicy.h"

namespace platform {
namespace {

using testing::HasSubstr;

// `refusal` is a fragment of the expected reason; nullptr when the URL must be allowed.
void expectVerdict(const std::optional<std::string>& verdict, const char* refusal) {
  if (refusal) {
    // An allowed URL has no reason to search, so value_or puts in a marker that lacks the fragment
    // and shows up in the failure output.
    EXPECT_THAT(verdict.value_or("<allowed>"), HasSubstr(refusal));
  } else {
    EXPECT_EQ(verdict, std::nullopt);
  }
}

struct UrlCase {
  const char* url;
  const char* refusal;
};

TEST(UrlPolicy, AllowsHttpsAnywhereAndPlainHttpOnlyToLoopback) {
  const char* const notLoopback = "only to loopback hosts";
  for (const UrlCase& c : {
           UrlCase{"https://cdn.example.com/config.json", nullptr},
           UrlCase{"https://10.0.0.1/", nullptr},
           UrlCase{"http://127.0.0.1:8080/config.json", nullptr},
           UrlCase{"http://127.200.3.4/", nullptr},
           UrlCase{"http://localhost/", nullptr},
           UrlCase{"HTTP://LocalHost:9/", nullptr},
           UrlCase{"http://[::1]:9/", nullptr},
           UrlCase{"http://example.com/", notLoopback},
           UrlCase{"http://192.168.1.2/", notLoopback},
           UrlCase{"http://128.0.0.1/", notLoopback},
           UrlCase{"http://[::2]/", notLoopback},
           UrlCase{"http://localhost.example.com/", notLoopback},
           UrlCase{"http://127.0.0.1.example.com/", notLoopback},
           UrlCase{"http://127.0.0.1@example.com/", notLoopback},
           UrlCase{"ftp://127.0.0.1/", "scheme 'ftp' is not allowed"},
           UrlCase{"bogus://127.0.0.1/", "scheme 'bogus' is not allowed"},
           UrlCase{"file:///etc/hosts", "scheme 'file' is not allowed"},
           UrlCase{"example.com/config.json", "malformed URL"},
           UrlCase{"", "malformed URL"},
           UrlCase{"https://exa mple.com/", "malformed URL"},
       }) {
    SCOPED_TRACE(c.url);
    expectVerdict(urlRefusal(c.url), c.refusal);
  }
}

TEST(UrlPolicy, RefusesRedirectsDownToHttpOrToForbiddenUrls) {
  struct RedirectCase {
    const char* from;
    const char* to;
    const char* refusal;
  };
  // The target has to pass the rules for a single URL, and the step itself is judged too: from
  // https, even a loopback http address is refused, although it could be requested directly.
  // Moving up from loopback http to https is allowed.
  for (const RedirectCase& c : {
           RedirectCase{"https://a.example.com/", "https://b.example.com/", nullptr},
           RedirectCase{"http://127.0.0.1/", "https://b.example.com/", nullptr},
           RedirectCase{"http://127.0.0.1/", "http://localhost/", nullptr},
           RedirectCase{"https://a.example.com/", "http://127.0.0.1/", "from https to http"},
           RedirectCase{"http://127.0.0.1/", "http://example.com/", "only to loopback hosts"},
           RedirectCase{"https://a.example.com/", "ftp://a.example.com/", "scheme 'ftp'"},
       }) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    expectVerdict(redirectRefusal(c.from, c.to), c.refusal);
  }
}

}  // namespace
}  // namespace platform
