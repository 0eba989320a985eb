// Page ranges: page names as the sections number them, "+N" for absolute
// pages, ranges, and what a check then looks at.
#include "PreflightTestFixture.h"

#include <functional>
#include <map>

#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/IdleTask.h"
#include "layoria/preflight/CheckScope.h"

namespace preflight_engine_test {
namespace {

using layoria::preflight::PageRange::PageNames;
using layoria::preflight::PageRange::Parse;

class PageRangeTest : public PreflightEngineTest {};

// Six pages: i, ii (roman section), then A1..A4 (prefixed section from 1).
doc::Document SixPages() {
  // The default document already has one page, so five more make the six that PageNames is checked
  // against below.
  doc::Document document = doc::Document::NewDefault();
  for (int i = 0; i < 5; ++i) document.pages.push_back(doc::Page{});
  // The first value is the index of the section's first page, the second its first number. Pages 0
  // and 1 become i and ii; pages 2 to 5 become A1 to A4.
  document.sections = {doc::Section{0, 1, doc::PageNumberStyle::RomanLower, ""},
                       doc::Section{2, 1, doc::PageNumberStyle::Arabic, "A"}};
  return document;
}

// One character per page, so an empty vector, which is how Parse says "every page", shows as "".
std::string Shown(const std::vector<bool>& pages) {
  std::string out;
  for (bool in : pages) out += in ? 'x' : '.';
  return out;
}

TEST_F(PageRangeTest, RangesNamePagesAsTheDocumentNumbersThem) {
  const doc::Document document = SixPages();
  EXPECT_EQ(PageNames(document), (std::vector<std::string>{"i", "ii", "A1", "A2", "A3", "A4"}));
  struct Case {
    const char* fRange;
    const char* fPages;  // "" for every page
  };
  // Reversed ends give the same pages as ordered ones. No page is named "5", so it falls back to
  // the fifth page, A3. "+7" lies past the sixth page and, like an unknown name or a half-written
  // range, yields the empty result.
  const Case cases[] = {
      {"ii", ".x...."},       {"A2-A4", "...xxx"}, {"A4-A2", "...xxx"}, {"+1-+3", "xxx..."},
      {"i, A3", "x...x."},    {" +6 ", ".....x"},  {"5", "....x."},   {"ii-A1,+6", ".xx..x"},
      {"", ""},               {"zz", ""},          {"+7", ""},        {"All Pages", ""},
      {"1-", ""},             {",,", ""},
  };
  for (const Case& test : cases) EXPECT_EQ(Shown(Parse(test.fRange, document)), test.fPages) << test.fRange;
}

TEST_F(PageRangeTest, APageRangeLimitsTheCheck) {
  doc::Document model = SixPages();
  // The "Missing" families count as missing fonts, so each frame gives one error. Frame 3 sits on
  // a master and counts through page index 4, which is A3.
  model.pages[0].frames.push_back(TextFrame(1, "MissingOne", false));
  model.pages[3].frames.push_back(TextFrame(2, "MissingTwo", false));
  model.masters.push_back(doc::MasterPage{"A-Master", {TextFrame(3, "MissingThree", false)}});
  model.pages[4].master = "A-Master";
  OpenDocument& document = Open(std::move(model));

  struct Case {
    int32 fScope;
    const char* fRange;
    int32 fErrors;
  };
  // With kAllPages the range text is ignored, hence 3. "i-A3" covers indexes 0 to 4 and so all
  // three frames; "nothing" names no page, so every page is checked.
  const Case cases[] = {{IPreflightOptions::kAllPages, "A2", 3},
                        {IPreflightOptions::kPageRange, "A2", 1},
                        {IPreflightOptions::kPageRange, "A3", 1},  // its master's item
                        {IPreflightOptions::kPageRange, "i-A3", 3},
                        {IPreflightOptions::kPageRange, "nothing", 3}};
  for (const Case& test : cases) {
    InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
    // Starts from the document's present options, so that only scope and range differ between the
    // cases.
    options->CopyOptions(OptionsOf(document).get());
    options->SetScope(test.fScope);
    options->SetPageRange(ZmString(test.fRange, ZmString::kNoTranslate));
    ASSERT_EQ(PreflightCmdUtils::SetDocumentOptions(document.DB(), options.get()), kSuccess);
    // The host's idle loop drives the engine.
    IdleTasks::RunUntilSettled();
    InterfacePtr<IPreflightResults> results(ResultsOf(document));
    ASSERT_TRUE(results) << test.fRange;
    EXPECT_EQ(results->CountErrors(results->GetRootRecordID()), test.fErrors) << test.fScope << " " << test.fRange;
  }
  // Each instance names its page as the document numbers it; a master's item its master.
  InterfacePtr<IPreflightResults> results(ResultsOf(document));
  std::map<uint32, std::string> pageOfFrame;
  // A std::function, because the lambda has to call itself by name. Record ID 0 ends a list of
  // siblings.
  std::function<void(PreflightRecordID)> walk = [&](PreflightRecordID id) {
    const PreflightResultRecord* record = results->GetRecord(id);
    if (record->IsErrorInstance()) pageOfFrame[record->GetActionTarget().fFrameID] = record->GetPageText().GetUTF8String();
    for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) walk(c);
  };
  walk(results->GetRootRecordID());
  // This relies on the last case above having checked every page; a narrower last case would leave
  // frames out of the map.
  EXPECT_EQ(pageOfFrame, (std::map<uint32, std::string>{{1, "i"}, {2, "A2"}, {3, "A-Master"}}));
}

}  // namespace
}  // namespace preflight_engine_test
