// The overset rule judges the text as composed: what a story's frames cannot
// hold, reported on the last frame of its thread, whatever the file says.
#include <functional>

#include "RuleTestSupport.h"

namespace preflight_rules_text_test {
namespace {

constexpr doc::Rect kTiny{72, 72, 140, 90};  // one short line

// Frame 1 made tiny, its story threaded on into an empty frame 4 at |bounds|.
void ThreadOn(doc::Document& d, const doc::Rect& bounds) {
  d.FindFrame(1)->bounds = kTiny;
  d.FindFrame(1)->text->threadNext = 4;
  doc::Frame more = TextFrame(4, "");
  more.bounds = bounds;
  more.text->paragraphs.clear();
  d.pages[0].frames.push_back(more);
}

TEST_F(RuleTest, OversetIsWhatTheFramesOfTheStoryCannotHold) {
  const struct {
    const char* fName;
    std::function<void(doc::Document&)> fChange;
    std::vector<std::string> fItems;  // item keys found
  } cases[] = {
      {"the clean document", [](doc::Document&) {}, {}},
      {"a file's overset flag alone", [](doc::Document& d) { FirstRunOf(d, 1).overset = true; }, {}},
      {"a frame too small for its text", [](doc::Document& d) { d.FindFrame(1)->bounds = kTiny; }, {"frame:1"}},
      {"a story that threads on into a frame with room", [](doc::Document& d) { ThreadOn(d, {72, 400, 540, 700}); },
       {}},
      {"a story too long for both its frames, reported on the last",
       [](doc::Document& d) { ThreadOn(d, {72, 400, 140, 418}); }, {"frame:4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fName);
    doc::Document document = CleanDocument();
    c.fChange(document);
    std::vector<std::string> items;
    for (const RuleFinding& f : RunRule("LYPF_OversetText", document)) items.push_back(f.fItemKey);
    EXPECT_EQ(items, c.fItems);
  }
}

}  // namespace
}  // namespace preflight_rules_text_test
