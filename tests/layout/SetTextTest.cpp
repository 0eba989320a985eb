// What of a frame's own text was set, wherever in its thread it landed: the
// pieces SetText finds by halving over the story's frames must be those a
// walk over every line of the story finds, for threads whose text flows back
// into earlier frames, splits paragraphs across frames, passes frames with
// no room and leaves frames empty at the end or text overset.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "layoria/doc/FontManager.h"
#include "layoria/doc/model/Document.h"
#include "layoria/layout/SetText.h"
#include "layoria/layout/TextComposer.h"

namespace layout_test {

namespace doc = layoria::doc;
using layoria::layout::ComposedFrame;
using layoria::layout::ComposedLine;
using layoria::layout::ComposedRun;
using layoria::layout::ComposedStory;
using layoria::layout::SetText;
using layoria::layout::TextComposer;

namespace {

doc::FontManager& Fonts() {
  static doc::FontManager* fonts = new doc::FontManager();
  return *fonts;
}

// The set part of run |run| of the story's paragraph |paragraph|, from every
// line of the story.
std::string WalkedPart(const ComposedStory& story, std::size_t paragraph, std::size_t run, const std::string& text) {
  std::string part;
  for (const ComposedFrame& frame : story.frames)
    for (const ComposedLine& line : frame.lines)
      for (const ComposedRun& piece : line.runs)
        if (piece.paragraph == paragraph && piece.sourceRun == run && piece.textLength > 0 &&
            piece.textStart < text.size())
          part += text.substr(piece.textStart, piece.textLength);
  return part;
}

// A thread of |heights| frames (in lines of 10-point text; 0: no room), each
// holding the paragraphs of |words| (words per run, runs per paragraph).
doc::Document Thread(const std::vector<int>& heights, const std::vector<std::vector<std::vector<int>>>& words) {
  doc::Document document = doc::Document::NewDefault();
  for (std::size_t f = 0; f < heights.size(); ++f) {
    doc::Frame frame;
    frame.id = static_cast<std::uint32_t>(f + 1);
    frame.kind = doc::FrameKind::Text;
    frame.layer = "Layer 1";
    const double top = 20.0 * static_cast<double>(f) * 8;
    frame.bounds = {0, top, heights[f] > 0 ? 60.0 : 0.0, top + 12.0 * heights[f]};
    frame.text.emplace();
    for (const std::vector<int>& runs : words[f]) {
      doc::Paragraph paragraph;
      for (int n : runs) {
        doc::TextRun run;
        run.font = {"DejaVu Sans Mono", "Book"};
        run.size = 10;
        for (int w = 0; w < n; ++w) run.text += std::string(1 + (w * 7 + n) % 5, static_cast<char>('a' + w % 26)) + " ";
        paragraph.runs.push_back(run);
      }
      frame.text->paragraphs.push_back(paragraph);
    }
    if (f + 1 < heights.size()) frame.text->threadNext = static_cast<std::uint32_t>(f + 2);
    document.pages[0].frames.push_back(std::move(frame));
  }
  return document;
}

// Every run of every frame: SetText's answer against the walk's.
void ExpectSetAsWalked(const doc::Document& document, const std::string& label) {
  TextComposer composer(Fonts());
  composer.Compose(document);
  for (const doc::Frame& frame : document.pages[0].frames) {
    const ComposedStory* story = composer.StoryOf(frame.id);
    const ComposedFrame* holder = composer.FrameOf(frame.id);
    ASSERT_TRUE(story && holder) << label;
    const SetText set(composer, frame.id);
    for (std::size_t p = 0; p < frame.text->paragraphs.size(); ++p)
      for (std::size_t r = 0; r < frame.text->paragraphs[p].runs.size(); ++r) {
        const doc::TextRun& run = frame.text->paragraphs[p].runs[r];
        const std::string walked = WalkedPart(*story, holder->firstParagraph + p, r, run.text);
        EXPECT_EQ(set.SetPartOf(p, r, run), walked) << label << " frame " << frame.id << " paragraph " << p << " run " << r;
        EXPECT_EQ(set.IsSet(p, r), !walked.empty()) << label << " frame " << frame.id << " paragraph " << p << " run " << r;
      }
  }
}

}  // namespace

TEST(SetTextTest, FindsWhatWasSetAsAWalkOverTheStoryDoes) {
  struct Case {
    const char* name;
    std::vector<int> heights;
    std::vector<std::vector<std::vector<int>>> words;
  };
  const Case cases[] = {
      {"TextFlowsBackIntoAnEarlierFrame", {12, 1, 1}, {{}, {{3, 2}, {4}}, {{6}}}},
      {"AParagraphSplitAcrossFrames", {2, 2, 6}, {{{20, 9}}, {{2}}, {}}},
      {"FramesWithoutRoomBetween", {1, 0, 0, 2, 8}, {{{5}}, {{3}}, {}, {{7, 7}}, {{1}}}},
      {"EmptyFramesAtTheEnd", {10, 4, 4, 4}, {{{2}, {3}}, {}, {{1}}, {}}},
      {"TextOverset", {1, 1}, {{{30}}, {{12}, {5}}}},
  };
  for (const Case& c : cases) ExpectSetAsWalked(Thread(c.heights, c.words), c.name);
}

TEST(SetTextTest, RandomThreadsMatchTheWalk) {
  std::mt19937 random(21);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int t = 0; t < 60; ++t) {
    std::vector<int> heights;
    std::vector<std::vector<std::vector<int>>> words;
    const int frames = 2 + below(7);
    for (int f = 0; f < frames; ++f) {
      heights.push_back(below(3) == 0 ? 0 : below(5));
      std::vector<std::vector<int>> paragraphs(static_cast<std::size_t>(below(4)));
      for (auto& runs : paragraphs)
        for (int r = 1 + below(3); r > 0; --r) runs.push_back(1 + below(12));
      words.push_back(paragraphs);
    }
    ExpectSetAsWalked(Thread(heights, words), "thread " + std::to_string(t));
  }
}

}  // namespace layout_test
