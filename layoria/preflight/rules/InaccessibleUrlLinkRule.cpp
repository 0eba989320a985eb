// Inaccessible URL links: hyperlinks (of frames or of text) whose URL is
// malformed, or whose scheme a reader of the output cannot follow: only
// http, https and mailto are accessible. The check reads the URL only; it
// never goes to the network. Each URL in a frame is one problem.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// Collects the distinct URLs of each frame and has Judge test them. Judge checks the characters
// and escapes of the whole URL, splits off the scheme and hands the rest to CheckHttp or
// CheckMailto. The first fault found decides the Verdict, and a default-made Verdict means that
// the URL is accessible. Check turns the other verdicts into findings, either as malformed or as a
// scheme that is not allowed.
struct Verdict {
  const char* fCriteria = nullptr;  // null: accessible
  const char* fReason = nullptr;    // translation key
};
// Check compares the verdict's pointer with kScheme and not the text, so a Verdict must carry
// these constants themselves, never a literal of the same spelling.
constexpr const char* kMalformed = "malformed";
constexpr const char* kScheme = "scheme";

// The cctype functions are undefined for negative values other than EOF, which non-ASCII bytes can
// have where char is signed; hence the casts.
bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
// Holds for each byte of a multi-byte UTF-8 character, so such text passes byte by byte without
// being decoded.
bool IsNonAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// A host name: dot-separated labels of letters, digits and inner hyphens
// (non-ASCII letters allowed: internationalised names), at most 63 bytes a
// label and 253 in all; a final dot is allowed.
bool IsHostName(std::string_view host) {
  // Only one dot goes: "a.b." becomes "a.b", while "a.b.." keeps a dot and fails on the empty last
  // label.
  if (!host.empty() && host.back() == '.') host.remove_suffix(1);
  if (host.empty() || host.size() > 253) return false;
  std::size_t start = 0;
  // With <= an empty label after a last dot is still seen. For "a.b" the labels start at 0 and 2;
  // start then becomes 4, past the size of 3, and the loop ends.
  while (start <= host.size()) {
    std::size_t dot = host.find('.', start);
    if (dot == std::string_view::npos) dot = host.size();
    const std::string_view label = host.substr(start, dot - start);
    // The test for empty must come first, as front and back need at least one character.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!IsAlnum(c) && c != '-' && !IsNonAscii(c)) return false;
    start = dot + 1;
  }
  return true;
}

bool IsIPv6Literal(std::string_view text) {
  if (text.size() < 2) return false;
  // The dot admits the mixed form whose tail is written as IPv4. The colon is required, so plain
  // hex digits do not pass.
  return std::all_of(text.begin(), text.end(), [](char c) { return IsHex(c) || c == ':' || c == '.'; }) &&
         text.find(':') != std::string_view::npos;
}

Verdict CheckHttp(std::string_view rest) {
  // Text shorter than two characters fails this comparison too, so the remove_prefix below has two
  // characters to take.
  if (rest.substr(0, 2) != "//") return {kMalformed, "kInaccessibleUrlLinkNoHost"};
  rest.remove_prefix(2);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // User information goes before any colon is looked for: "user:x@host:80" becomes "host:80",
  // where the first colon is the port's.
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority, port;
  // Colons inside the brackets belong to the address, so the port is looked for only after the
  // closing one: "[::1]:8080" has port 8080, and "[::1]x" is a bad host.
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos || !IsIPv6Literal(authority.substr(1, close - 1)))
      return {kMalformed, "kInaccessibleUrlLinkBadHost"};
    host = authority.substr(0, close + 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return {kMalformed, "kInaccessibleUrlLinkBadHost"};
      port = after.substr(1);
      if (port.empty()) return {kMalformed, "kInaccessibleUrlLinkBadPort"};
    }
  } else {
    const std::size_t colon = authority.find(':');
    // A second colon ends up in the port and fails the digit test below.
    if (colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
      if (port.empty()) return {kMalformed, "kInaccessibleUrlLinkBadPort"};
    }
    // IsHostName would refuse an empty host as well; asking here gives ":80" the reason that there
    // is no host.
    if (host.empty()) return {kMalformed, "kInaccessibleUrlLinkNoHost"};
    if (!IsHostName(host)) return {kMalformed, "kInaccessibleUrlLinkBadHost"};
  }
  // An empty port means that none was written, since a colon with nothing after it has been
  // refused above.
  if (!port.empty()) {
    // Length and digits are tested before std::stoi, which throws on text it cannot convert. At
    // most 99999 reaches it; 65535 passes, 65536 and 0 do not.
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
        std::stoi(std::string(port)) > 65535 || std::stoi(std::string(port)) == 0)
      return {kMalformed, "kInaccessibleUrlLinkBadPort"};
  }
  return {};
}

Verdict CheckMailto(std::string_view rest) {
  const std::string_view addresses = rest.substr(0, rest.find('?'));
  if (addresses.empty()) return {kMalformed, "kInaccessibleUrlLinkNoAddress"};
  std::size_t start = 0;
  // Splits as IsHostName does, so a comma at the end or two in a row give an empty address, which
  // fails for want of an @.
  while (start <= addresses.size()) {
    std::size_t comma = addresses.find(',', start);
    if (comma == std::string_view::npos) comma = addresses.size();
    const std::string_view address = addresses.substr(start, comma - start);
    // An earlier @ stays in the part before the host, where it is not an allowed character, so
    // "a@b@c" is refused.
    const std::size_t at = address.rfind('@');
    if (at == std::string_view::npos || at == 0) return {kMalformed, "kInaccessibleUrlLinkNoAddress"};
    for (char c : address.substr(0, at))
      if (!IsAlnum(c) && !IsNonAscii(c) && std::string_view("!#$%&'*+/=^_`{|}~.-").find(c) == std::string_view::npos)
        return {kMalformed, "kInaccessibleUrlLinkNoAddress"};
    if (!IsHostName(address.substr(at + 1))) return {kMalformed, "kInaccessibleUrlLinkNoAddress"};
    start = comma + 1;
  }
  return {};
}

Verdict Judge(const std::string& url) {
  if (url.empty()) return {kMalformed, "kInaccessibleUrlLinkEmpty"};
  for (std::size_t i = 0; i < url.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(url[i]);
    // The byte is unsigned here, so those from 0x80 up are not taken for control characters and
    // pass.
    if (c <= 0x20 || c == 0x7F || std::string_view("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos)
      return {kMalformed, "kInaccessibleUrlLinkBadCharacter"};
    // The length test guards the two reads after it. In "a%4" the sign is at 1, and 1 + 2 reaches
    // the size of 3, so the escape is incomplete.
    if (c == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2])))
      return {kMalformed, "kInaccessibleUrlLinkBadEscape"};
  }
  const std::size_t colon = url.find(':');
  // Text such as "host:80" passes here with "host" as its scheme, so it is reported as a scheme
  // that is not allowed and not as malformed.
  if (colon == std::string::npos || colon == 0 || !IsAlpha(url[0]) ||
      !std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon),
                   [](char c) { return IsAlnum(c) || c == '+' || c == '-' || c == '.'; }))
    return {kMalformed, "kInaccessibleUrlLinkNoScheme"};
  std::string scheme = url.substr(0, colon);
  // Schemes are compared in lower case, so "HTTP" is taken as "http".
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char c) { return std::tolower(static_cast<unsigned char>(c)); });
  const std::string_view rest = std::string_view(url).substr(colon + 1);
  if (scheme == "http" || scheme == "https") return CheckHttp(rest);
  if (scheme == "mailto") return CheckMailto(rest);
  return {kScheme, "kInaccessibleUrlLinkSchemeNotAllowed"};
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    // The frame's own link first, then those of its text, each URL once.
    std::vector<std::pair<std::string, std::string>> links;  // (url, linked text)
    auto add = [&](const std::string& url, const std::string& text) {
      // The first use of a URL fixes its linked text, so a URL shared by the frame and its text
      // gives a finding without the text detail.
      if (std::none_of(links.begin(), links.end(), [&](const auto& l) { return l.first == url; })) links.emplace_back(url, text);
    };
    if (frame.hyperlink) add(frame.hyperlink->url, "");
    if (frame.text)
      for (const doc::Paragraph& paragraph : frame.text->paragraphs)
        for (const doc::TextRun& run : paragraph.runs)
          if (run.hyperlink) add(run.hyperlink->url, run.text);
    for (const auto& [url, text] : links) {
      const Verdict verdict = Judge(url);
      if (!verdict.fCriteria) continue;
      const bool scheme = verdict.fCriteria == kScheme;
      RuleFinding finding = RuleFindings::ForFrame(
          frame, place, scheme ? "kInaccessibleUrlLinkSchemeProblem" : "kInaccessibleUrlLinkMalformedProblem");
      finding.fCriteriaKey = verdict.fCriteria;
      finding.fCriteriaName = ZmString(scheme ? "kInaccessibleUrlLinkSchemeCriteria" : "kInaccessibleUrlLinkMalformedCriteria");
      finding.fItemKey = "url:" + url + "@" + finding.fItemKey;
      // For an empty URL the finding keeps the name it had from ForFrame.
      if (!url.empty()) finding.fName = ZmString(url, ZmString::kNoTranslate);
      finding.fDetails.push_back({ZmString("kInaccessibleUrlLinkDetailUrl"), ZmString(url, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kInaccessibleUrlLinkDetailReason"), ZmString(verdict.fReason)});
      if (!text.empty())
        finding.fDetails.push_back({ZmString("kInaccessibleUrlLinkDetailText"), ZmString(text, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kInaccessibleUrlLinkRemedy")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

// The rule has no options; the accepted schemes are fixed in Judge.
LAYORIA_REGISTER_NATIVE_RULE({kInaccessibleUrlLinkRuleBoss, "LYPF_InaccessibleUrlLink", "kInaccessibleUrlLinkRuleName",
                              "kInaccessibleUrlLinkRuleDescription", PreflightCategory::kLinks, false, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
