// Multiple page sizes: pages whose trim size differs from the size most of
// the document's pages have (the first page's, when sizes are equally
// common). With "ignore_orientation" a page of that size turned the other
// way passes.
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <map>

#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// Groups the pages in scope by trim size, takes the largest group's size as the usual one, then
// goes through the pages again and reports those that differ from it. Both passes use the same
// comparison, so the tolerance and the orientation setting apply alike to counting and reporting.
constexpr double kTolerance = 0.5;  // points

std::string SizeText(const doc::Size& size) {
  char text[64];
  // Rounds to hundredths so that converted sizes stay readable: a width of 595.276 shows as
  // 595.28.
  std::snprintf(text, sizeof text, "%g \u00D7 %g pt", std::round(size.width * 100) / 100,
                std::round(size.height * 100) / 100);
  return text;
}

bool Same(const doc::Size& a, const doc::Size& b) {
  // The limit is inclusive and holds for each side separately: widths of 595 and 595.5 match, 595
  // and 595.6 do not.
  return std::abs(a.width - b.width) <= kTolerance && std::abs(a.height - b.height) <= kTolerance;
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const bool ignoreOrientation = context.GetBoolean("ignore_orientation", false);
  const doc::Document& document = context.GetDocument();
  auto same = [&](const doc::Size& a, const doc::Size& b) {
    return Same(a, b) || (ignoreOrientation && Same(a, doc::Size{b.height, b.width}));
  };
  // The usual size: the most common among the pages checked.
  std::vector<std::pair<doc::Size, int>> sizes;
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    if (!context.IsPageInScope(static_cast<int>(p))) continue;
    const doc::Size& size = document.pages[p].size;
    // A page is compared with the first page of each group, not with its latest member. Widths of
    // 595, 595.4 and 595.8 at equal height therefore make two groups, as 595.8 is 0.8 away from
    // 595.
    auto it = std::find_if(sizes.begin(), sizes.end(), [&](const auto& s) { return same(s.first, size); });
    if (it == sizes.end()) sizes.emplace_back(size, 1);
    else ++it->second;
  }
  // A single group means no page can differ, and no group at all would leave front() below without
  // an element.
  if (sizes.size() < 2) return;
  doc::Size usual = sizes.front().first;
  int most = sizes.front().second;
  // Only a strictly larger count takes over, so for sizes A, B, B, A the tie at two leaves A as
  // the usual size.
  for (const auto& [size, count] : sizes)
    if (count > most) usual = size, most = count;
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    const int index = static_cast<int>(p);
    if (!context.IsPageInScope(index) || same(usual, document.pages[p].size)) continue;
    RuleFinding finding;
    // The key uses the page index counted from zero, so the first page is "page:0".
    finding.fItemKey = "page:" + std::to_string(p);
    finding.fName = ZmString(SizeText(document.pages[p].size), ZmString::kNoTranslate);
    finding.fDescription = ZmString("kMultiPageSizesProblem");
    finding.fPlace.pageIndex = index;
    finding.fDetails.push_back({ZmString("kMultiPageSizesDetailSize"), finding.fName});
    finding.fDetails.push_back({ZmString("kMultiPageSizesDetailUsual"), ZmString(SizeText(usual), ZmString::kNoTranslate)});
    finding.fDetails.push_back({ZmString("kMultiPageSizesDetailSizes"), ZmString::FromNumber(int32(sizes.size()))});
    finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kMultiPageSizesRemedy")});
    findings.Add(std::move(finding));
  }
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kMultiPageSizesRuleBoss, "LYPF_MultiPageSizes", "kMultiPageSizesRuleName",
                              "kMultiPageSizesRuleDescription", PreflightCategory::kDocument, false,
                              {{WideString("ignore_orientation"), ScriptData(false)}}, &Check, RuleDepends::kDocumentOnly});

}  // namespace layoria::preflight
