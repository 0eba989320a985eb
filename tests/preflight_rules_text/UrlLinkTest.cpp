// Which URLs a reader of the output can follow: well-formed http, https and
// mailto links. Nothing here goes to the network.
#include "RuleTestSupport.h"

namespace preflight_rules_text_test {
namespace {

// The reason is compared only when a criteria key is given, so the accepted URLs leave it out.
struct UrlCase {
  const char* fUrl;
  const char* fCriteria;  // "" when the link is accessible
  const char* fReason = "";
};

TEST_F(RuleTest, UrlsAreJudgedByTheirFormAndScheme) {
  // Some refusals turn on a single detail: 99999 is above 65535, the highest port number; "%zz"
  // has no hexadecimal digits after the percent sign; "https:/example.com" has one slash, so no
  // host begins.
  const std::vector<UrlCase> cases{
      {"https://example.com", ""},
      {"HTTP://Example.COM:8080/a%20b?q=1#frag", ""},
      {"https://user@example.com/", ""},
      {"https://[2001:db8::1]:443/", ""},
      {"https://xn--bcher-kva.example/", ""},
      {"https://b\u00fccher.example/", ""},
      {"mailto:press@example.com", ""},
      {"mailto:a@example.com,b@example.org?subject=Hi", ""},
      {"", "malformed", "kInaccessibleUrlLinkEmpty"},
      {"www.example.com", "malformed", "kInaccessibleUrlLinkNoScheme"},
      {"https://exa mple.com", "malformed", "kInaccessibleUrlLinkBadCharacter"},
      {" https://example.com", "malformed", "kInaccessibleUrlLinkBadCharacter"},
      {"https://example.com/%zz", "malformed", "kInaccessibleUrlLinkBadEscape"},
      {"https:/example.com", "malformed", "kInaccessibleUrlLinkNoHost"},
      {"https://", "malformed", "kInaccessibleUrlLinkNoHost"},
      {"https://-bad-.example", "malformed", "kInaccessibleUrlLinkBadHost"},
      {"https://a..b", "malformed", "kInaccessibleUrlLinkBadHost"},
      {"https://example.com:99999/", "malformed", "kInaccessibleUrlLinkBadPort"},
      {"https://example.com:/", "malformed", "kInaccessibleUrlLinkBadPort"},
      {"mailto:", "malformed", "kInaccessibleUrlLinkNoAddress"},
      {"mailto:nobody", "malformed", "kInaccessibleUrlLinkNoAddress"},
      {"ftp://example.com/file", "scheme", "kInaccessibleUrlLinkSchemeNotAllowed"},
      {"file:///Users/me/price-list.pdf", "scheme", "kInaccessibleUrlLinkSchemeNotAllowed"},
      {"javascript:alert(1)", "scheme", "kInaccessibleUrlLinkSchemeNotAllowed"},
  };
  for (const UrlCase& c : cases) {
    SCOPED_TRACE(c.fUrl);
    // A fresh document for each case keeps links from piling up. Its own https and mailto links
    // stay in place and are accepted, so a finding can come only from the link set here.
    doc::Document document = CleanDocument();
    FirstRunOf(document, 1).hyperlink = doc::Hyperlink{c.fUrl};
    const std::vector<RuleFinding> findings = RunRule("LYPF_InaccessibleUrlLink", document);
    // Made into a string first, because comparing the bare pointer with "" would compare
    // addresses.
    if (std::string(c.fCriteria).empty()) {
      EXPECT_TRUE(findings.empty());
      continue;
    }
    // Guards the indexing below; a failure here ends the whole test, not just this case.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].fCriteriaKey, c.fCriteria);
    EXPECT_EQ(findings[0].fDetails[1].fValue.GetUTF8String(), c.fReason);
    // The key holds the URL exactly as written, even when it is malformed: the empty URL gives
    // "url:@frame:1".
    EXPECT_EQ(findings[0].fItemKey, std::string("url:") + c.fUrl + "@frame:1");
  }
}

// Three links give two findings: the frame and its first run share one URL and count once, while
// the added run has another.
TEST_F(RuleTest, EachUrlOfAFrameIsOneProblem) {
  doc::Document document = CleanDocument();
  document.FindFrame(1)->hyperlink = doc::Hyperlink{"ftp://example.com/"};
  FirstRunOf(document, 1).hyperlink = doc::Hyperlink{"ftp://example.com/"};
  // The added run starts as a copy of the first and so carries the ftp link until this assignment
  // replaces it.
  AddRunTo(document, 1, "here").hyperlink = doc::Hyperlink{"www.example.com"};
  const std::vector<RuleFinding> findings = RunRule("LYPF_InaccessibleUrlLink", document);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].fCriteriaKey, "scheme");
  EXPECT_EQ(findings[1].fCriteriaKey, "malformed");
}

}  // namespace
}  // namespace preflight_rules_text_test
