// A composer reuses what it shaped and where lines may break from story to
// story. The same letters shape differently with other letters around them
// (Arabic joins them, Latin forms ligatures across runs), so each story of a
// document composed with others must come out exactly as a composer that
// sees that story alone sets it: same lines, runs, glyphs and positions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "layoria/doc/FontManager.h"
#include "layoria/doc/model/Document.h"
#include "layoria/layout/TextComposer.h"

namespace layout_test {
namespace {

namespace doc = layoria::doc;
using layoria::layout::ComposedStory;
using layoria::layout::TextComposer;

doc::FontManager& ReuseFonts() {
  static doc::FontManager* fonts = new doc::FontManager();
  return *fonts;
}

struct Piece {
  std::string text;
  double size = 10;
};

// One frame of a story: one paragraph of |pieces|, one run each.
doc::Frame StoryFrame(std::uint32_t id, const std::vector<Piece>& pieces, bool rtl) {
  doc::Frame f;
  f.id = id;
  f.kind = doc::FrameKind::Text;
  f.layer = "Layer 1";
  f.bounds = {0, 40.0 * id, 120, 40.0 * id + 36};
  f.text.emplace();
  doc::Paragraph p;
  p.direction = rtl ? doc::ParagraphDirection::RightToLeft : doc::ParagraphDirection::LeftToRight;
  for (const Piece& piece : pieces) {
    doc::TextRun run;
    run.text = piece.text;
    run.font = {"DejaVu Sans", "Book"};
    run.size = piece.size;
    p.runs.push_back(run);
  }
  f.text->paragraphs.push_back(p);
  return f;
}

void ExpectSame(const ComposedStory& together, const ComposedStory& alone) {
  EXPECT_EQ(together.oversetCharacters, alone.oversetCharacters);
  ASSERT_EQ(together.frames.size(), alone.frames.size());
  for (std::size_t f = 0; f < alone.frames.size(); ++f) {
    ASSERT_EQ(together.frames[f].lines.size(), alone.frames[f].lines.size());
    for (std::size_t l = 0; l < alone.frames[f].lines.size(); ++l) {
      const auto& a = together.frames[f].lines[l];
      const auto& b = alone.frames[f].lines[l];
      EXPECT_EQ(a.width, b.width);
      ASSERT_EQ(a.runs.size(), b.runs.size());
      for (std::size_t r = 0; r < b.runs.size(); ++r) {
        EXPECT_EQ(a.runs[r].Text(), b.runs[r].Text());
        EXPECT_EQ(a.runs[r].left, b.runs[r].left);
        EXPECT_EQ(a.runs[r].width, b.runs[r].width);
        ASSERT_EQ(a.runs[r].glyphs.size(), b.runs[r].glyphs.size());
        for (std::size_t g = 0; g < b.runs[r].glyphs.size(); ++g) {
          SCOPED_TRACE("line " + std::to_string(l) + " run " + std::to_string(r) + " glyph " + std::to_string(g));
          EXPECT_EQ(a.runs[r].glyphs[g].glyph, b.runs[r].glyphs[g].glyph);
          EXPECT_EQ(a.runs[r].glyphs[g].cluster, b.runs[r].glyphs[g].cluster);
          EXPECT_EQ(a.runs[r].glyphs[g].x, b.runs[r].glyphs[g].x);
          EXPECT_EQ(a.runs[r].glyphs[g].y, b.runs[r].glyphs[g].y);
        }
      }
    }
  }
}

TEST(ComposerReuse, EachStoryIsSetAsIfAlone) {
  struct Story {
    std::vector<Piece> pieces;
    bool rtl = false;
  };
  const std::vector<Story> stories = {
      {{{"\u0628\u064A"}}, true},                           // two letters, the second in its final form
      {{{"\u0628\u064A"}, {"\u062A"}}, true},               // the same two joined on into a third run
      {{{"\u0628\u064A\u062A\u0646\u0627 \u0628\u064A"}}, true},
      {{{"office fish"}}, false},
      {{{"of"}, {"fice fish"}}, false},                     // a ligature split between runs
      {{{"office fish", 5}}, false},                        // the same text at another size
      {{{"office fish office fish office fish"}}, false},   // breaks over several lines
      {{{"office fish office fish office fish", 7}}, false},
  };
  doc::Document together = doc::Document::NewDefault();
  for (std::size_t s = 0; s < stories.size(); ++s)
    together.pages[0].frames.push_back(StoryFrame(static_cast<std::uint32_t>(s + 1), stories[s].pieces, stories[s].rtl));
  TextComposer composer(ReuseFonts());
  composer.Compose(together);
  for (std::size_t s = 0; s < stories.size(); ++s) {
    SCOPED_TRACE("story " + std::to_string(s + 1));
    const auto id = static_cast<std::uint32_t>(s + 1);
    doc::Document alone = doc::Document::NewDefault();
    alone.pages[0].frames.push_back(StoryFrame(id, stories[s].pieces, stories[s].rtl));
    TextComposer fresh(ReuseFonts());
    fresh.Compose(alone);
    ASSERT_NE(composer.StoryOf(id), nullptr);
    ASSERT_NE(fresh.StoryOf(id), nullptr);
    ExpectSame(*composer.StoryOf(id), *fresh.StoryOf(id));
  }
}

}  // namespace
}  // namespace layout_test
