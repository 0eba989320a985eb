// The composer on small documents: each case builds frames around measured
// text, so that a fault in fitting, breaking, ordering or threading shows as
// lines in the wrong place or characters counted overset.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "layoria/doc/FontManager.h"
#include "layoria/doc/Utf8.h"
#include "layoria/doc/model/Document.h"
#include "layoria/layout/TextComposer.h"

namespace layout_test {

namespace doc = layoria::doc;
using layoria::layout::ComposedStory;
using layoria::layout::RunDirection;
using layoria::layout::TextComposer;

namespace {

// All text made here has this size, so expected distances can be written from it: the leading is
// 1.2 * 10 = 12, and a tenth of an em is 1.
constexpr double kSize = 10;
// A monospaced font makes a line's width its character count times one advance, so the frames
// below can be cut to hold an exact number of characters.
const doc::FontRef kMono{"DejaVu Sans Mono", "Book"};

// One font manager serves all the composers in these tests. It is allocated once and not deleted,
// so no destructor runs at exit while something may still refer to it.
doc::FontManager& Fonts() {
  static doc::FontManager* fonts = new doc::FontManager();
  return *fonts;
}

// Gives a paragraph with exactly one run, which is why the cases reach straight for
// paragraphs[0].runs[0] or p.runs[0]. Whatever it does not set keeps the model's default.
doc::Paragraph Para(const std::string& text, const doc::FontRef& font = kMono) {
  doc::Paragraph p;
  doc::TextRun run;
  run.text = text;
  run.font = font;
  run.size = kSize;
  p.runs.push_back(run);
  return p;
}

// Bounds are left, top, right, bottom in page coordinates. The text part has to be emplaced before
// its fields are set, and the gutter is zeroed so that the width of a frame is not reduced unless
// a case asks for it.
doc::Frame TextFrame(std::uint32_t id, doc::Rect bounds, std::vector<doc::Paragraph> paragraphs = {}) {
  doc::Frame f;
  f.id = id;
  f.kind = doc::FrameKind::Text;
  f.layer = "Layer 1";
  f.bounds = bounds;
  f.text.emplace();
  f.text->gutter = 0;
  f.text->paragraphs = std::move(paragraphs);
  return f;
}

// The advance of one character of the mono font and the height of one line
// set in it, measured by composing a line in a large frame.
struct Metrics {
  // The expected positions are built from these measured values rather than from constants, so the
  // cases do not depend on the exact figures in the font file.
  double advance = 0;
  double ascent = 0;
  double descent = 0;
  // The height a frame needs for its first line. Further lines are placed by Leading() instead, so
  // a frame exactly Line() high has room for one line.
  double Line() const { return ascent + descent; }
  // The baseline distance expected when a paragraph sets no leading of its own: 1.2 * 10 = 12.
  double Leading() const { return 1.2 * kSize; }
};

// Measures once, on first use, and keeps the result for the whole run. The frame is 500 wide so
// that the ten characters stay on one line; its width divided by ten is then one advance.
const Metrics& Mono() {
  static Metrics m = [] {
    doc::Document d = doc::Document::NewDefault();
    d.pages[0].frames.push_back(TextFrame(1, {0, 0, 500, 500}, {Para("0123456789")}));
    TextComposer composer(Fonts());
    composer.Compose(d);
    const auto& line = composer.StoryOf(1)->frames.at(0).lines.at(0);
    return Metrics{line.width / 10, line.ascent, line.descent};
  }();
  return m;
}

// One row of the table: build fills a default document, and the other fields say what frame 1's
// story must look like afterwards. A build function has to create a frame with ID 1, because that
// is the story looked up.
struct Case {
  const char* name;
  std::function<void(doc::Document&)> build;
  std::size_t overset;
  // Compared as a whole, so it also fixes how many frames the story has: {1, 1} means two frames
  // with a line each, and {0} means one frame that is present but holds no line.
  std::vector<std::size_t> linesPerFrame;  // frames of the story of frame 1
  // Left null when the counts alone settle the case; the test body looks before calling it.
  std::function<void(const ComposedStory&)> check = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing parameter;
// without it the struct would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ComposeCases : public testing::TestWithParam<Case> {};

// Builds, composes and compares the two counts first, then hands the story to the row's own check
// for positions and flags. The null check must be an ASSERT, because the lines after it
// dereference the story.
TEST_P(ComposeCases, Composes) {
  const Case& c = GetParam();
  doc::Document d = doc::Document::NewDefault();
  c.build(d);
  TextComposer composer(Fonts());
  composer.Compose(d);
  const ComposedStory* story = composer.StoryOf(1);
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->oversetCharacters, c.overset);
  std::vector<std::size_t> lines;
  for (const auto& f : story->frames) lines.push_back(f.lines.size());
  EXPECT_EQ(lines, c.linesPerFrame);
  if (c.check) c.check(*story);
}

// Short form for the table. It is called only inside the build and check lambdas, so the measuring
// happens while a test runs and not while the table is being registered.
const Metrics& M() { return Mono(); }

// The last argument turns each row's name into the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ComposeCases,
    testing::Values(
        Case{"FitsExactly",
             [](doc::Document& d) {
               // Ten characters in a frame ten advances wide and one line high, with no slack
               // either way: a rounding error in the fitting test would push a character or the
               // whole line out.
               d.pages[0].frames.push_back(
                   TextFrame(1, {10, 10, 10 + 10 * M().advance, 10 + M().Line()}, {Para("0123456789")}));
             },
             0, {1},
             [](const ComposedStory& s) {
               EXPECT_EQ(s.frames[0].characters, 10u);
               ASSERT_EQ(s.smallestSize, kSize);
               const auto& line = s.frames[0].lines[0];
               // The first baseline lies one ascent below the frame's top edge, here 10 + ascent,
               // whatever the leading is.
               EXPECT_NEAR(line.baseline, 10 + M().ascent, 1e-6);
               ASSERT_EQ(line.runs.size(), 1u);
               EXPECT_EQ(line.runs[0].glyphs.size(), 10u);
               EXPECT_NEAR(line.runs[0].glyphs[0].x, 10, 1e-6);
               // The tenth glyph starts nine advances after the first, so its right edge meets the
               // frame's right edge.
               EXPECT_NEAR(line.runs[0].glyphs[9].x, 10 + 9 * M().advance, 1e-6);
               EXPECT_FALSE(line.runs[0].FontFile().empty());
               EXPECT_FALSE(line.runs[0].fallback);
             }},
        Case{"OneCharacterOver",
             [](doc::Document& d) {
               // Eleven characters without a space, in the frame that holds ten: the word is
               // broken between characters, ten are set and the "A" is counted overset.
               d.pages[0].frames.push_back(
                   TextFrame(1, {10, 10, 10 + 10 * M().advance, 10 + M().Line()}, {Para("0123456789A")}));
             },
             1, {1}},
        Case{"WordsWrapAtSpaces",
             [](doc::Document& d) {
               // "aaa bbb" fills the seven advances exactly. The space after it does not count
               // against the width, so "bbb" stays on the first line and "ccc" goes to the second.
               d.pages[0].frames.push_back(TextFrame(1, {0, 0, 7 * M().advance, 100}, {Para("aaa bbb ccc")}));
             },
             0, {2},
             [](const ComposedStory& s) {
               EXPECT_EQ(s.frames[0].lines[0].characters, 8u);  // "aaa bbb " with its trailing space
               EXPECT_NEAR(s.frames[0].lines[1].baseline - s.frames[0].lines[0].baseline, M().Leading(), 1e-6);
             }},
        Case{"Columns",
             [](doc::Document& d) {
               // The width is two columns of five advances plus the gutter of 20, and the height
               // is one line. "aaaa " goes into the first column, "bbbb " into the second, and the
               // four characters of "cccc" are overset.
               doc::Frame f = TextFrame(1, {0, 0, 10 * M().advance + 20, M().Line()}, {Para("aaaa bbbb cccc")});
               f.text->columns = 2;
               f.text->gutter = 20;
               d.pages[0].frames.push_back(f);
             },
             4, {2},
             [](const ComposedStory& s) {
               ASSERT_EQ(s.frames[0].columns.size(), 2u);
               // Lines of all columns share the frame's one list, which is why the expected count
               // is {2}; the column index, counted from 0, tells them apart.
               EXPECT_EQ(s.frames[0].lines[1].column, 1);
               EXPECT_NEAR(s.frames[0].lines[1].runs[0].left, 5 * M().advance + 20, 1e-6);
             }},
        Case{"ThreadsOnIntoTheNextFrame",
             [](doc::Document& d) {
               // Frame 1 has room for "aaaa " only, so "bbbb" runs on into frame 2 and takes its
               // single line. Frame 2's own paragraph follows in the story, finds no room and
               // gives the four overset characters.
               doc::Frame a = TextFrame(1, {0, 0, 4 * M().advance, M().Line()}, {Para("aaaa bbbb")});
               a.text->threadNext = 2;
               d.pages[0].frames.push_back(a);
               d.pages[0].frames.push_back(TextFrame(2, {0, 100, 4 * M().advance, 100 + M().Line()}, {Para("cccc")}));
             },
             4, {1, 1},
             [](const ComposedStory& s) {
               EXPECT_EQ(s.frames[1].frameId, 2u);
               EXPECT_NEAR(s.frames[1].lines[0].baseline, 100 + M().ascent, 1e-6);
               EXPECT_EQ(s.LastFrameId(), 2u);
             }},
        Case{"RightToLeftParagraph",
             [](doc::Document& d) {
               // This case uses a proportional font, so it checks run order and the right edge at
               // 300 instead of multiples of the mono advance.
               doc::Paragraph p = Para("\u05D0\u05D1\u05D2 abc", {"DejaVu Sans", "Book"});
               p.direction = doc::ParagraphDirection::RightToLeft;
               p.alignment = doc::ParagraphAlignment::Right;
               d.pages[0].frames.push_back(TextFrame(1, {0, 0, 300, 100}, {p}));
             },
             0, {1},
             [](const ComposedStory& s) {
               const auto& line = s.frames[0].lines[0];
               EXPECT_EQ(line.direction, RunDirection::RightToLeft);
               // The Hebrew word comes first in reading order, so it is on the right.
               ASSERT_GE(line.runs.size(), 2u);
               // Runs are stored from left to right as they appear on the line, not in reading
               // order; textStart still refers to the source, so the rightmost run is the one
               // starting at 0.
               EXPECT_EQ(line.runs.front().direction, RunDirection::LeftToRight);
               EXPECT_EQ(line.runs.back().direction, RunDirection::RightToLeft);
               EXPECT_EQ(line.runs.back().textStart, 0u);
               EXPECT_NEAR(line.runs.back().left + line.runs.back().width, 300, 1e-6);
             }},
        Case{"Justified",
             [](doc::Document& d) {
               // At ten advances wide, "aa bb" cannot take the eight c's (6 + 8 = 14), and
               // "cccccccc " cannot take "dd" (9 + 2 = 11), which gives three lines.
               doc::Paragraph p = Para("aa bb cccccccc dd");
               p.alignment = doc::ParagraphAlignment::Justify;
               d.pages[0].frames.push_back(TextFrame(1, {0, 0, 10 * M().advance, 100}, {p}));
             },
             0, {3},
             [](const ComposedStory& s) {
               const auto& first = s.frames[0].lines[0];  // "aa bb " stretched over the width
               const auto& glyphs = first.runs[0].glyphs;
               // Stretching has to bring the right edge of the last glyph to the frame's edge,
               // although "aa bb" is naturally only five advances wide.
               EXPECT_NEAR(glyphs.back().x + M().advance, 10 * M().advance, 1e-6);
               const auto& last = s.frames[0].lines[2];  // "dd": the last line is not stretched
               EXPECT_NEAR(last.runs[0].glyphs[1].x - last.runs[0].glyphs[0].x, M().advance, 1e-6);
             }},
        Case{"FixedLeadingAndParagraphSpacing",
             [](doc::Document& d) {
               // The space after one paragraph and the space before the next add up instead of the
               // larger one winning, and both come on top of the second paragraph's leading.
               doc::Paragraph a = Para("aa"), b = Para("bb");
               a.spaceAfter = 4;
               b.leading = 20;
               b.spaceBefore = 6;
               a.spaceBefore = 50;  // left out at the top of the column
               d.pages[0].frames.push_back(TextFrame(1, {0, 0, 100, 100}, {a, b}));
             },
             0, {2},
             [](const ComposedStory& s) {
               EXPECT_NEAR(s.frames[0].lines[0].baseline, M().ascent, 1e-6);
               // Leading 20, plus 4 after the first paragraph, plus 6 before the second: 30
               // between the baselines.
               EXPECT_NEAR(s.frames[0].lines[1].baseline - s.frames[0].lines[0].baseline, 20 + 4 + 6, 1e-6);
             }},
        Case{"IndentsAndCentring",
             [](doc::Document& d) {
               // The first line starts at 10 + 5 = 15 and loses 20 on the right, which leaves 35 +
               // 5 advances - 35, exactly five advances: enough for "aaaa " but not for "bbbb".
               doc::Paragraph p = Para("aaaa bbbb");
               p.leftIndent = 10;
               p.rightIndent = 20;
               p.firstLineIndent = 5;
               doc::Paragraph c = Para("cc");
               c.alignment = doc::ParagraphAlignment::Center;
               d.pages[0].frames.push_back(TextFrame(1, {0, 0, 35 + 5 * M().advance, 100}, {p, c}));
             },
             0, {3},
             [](const ComposedStory& s) {
               // Only the first line is indented enough to push "bbbb" onto the next.
               EXPECT_NEAR(s.frames[0].lines[0].runs[0].left, 15, 1e-6);
               EXPECT_NEAR(s.frames[0].lines[1].runs[0].left, 10, 1e-6);
               const auto& centred = s.frames[0].lines[2];
               // The second paragraph has no indents, so it is centred over the full frame width:
               // half of what two characters leave free.
               EXPECT_NEAR(centred.runs[0].left, (35 + 5 * M().advance - 2 * M().advance) / 2, 1e-6);
             }},
        Case{"TrackingAndHorizontalScaleWiden",
             [](doc::Document& d) {
               doc::Paragraph p = Para("ab");
               // Tracking is in thousandths of the text size: 100 at size 10 adds 1 after a
               // character.
               p.runs[0].tracking = 100;  // a tenth of an em after each character
               p.runs[0].horizontalScale = 50;
               d.pages[0].frames.push_back(TextFrame(1, {0, 0, 100, 100}, {p}));
             },
             0, {1},
             [](const ComposedStory& s) {
               const auto& glyphs = s.frames[0].lines[0].runs[0].glyphs;
               // The horizontal scale halves the glyph's advance but not the tracking, so the step
               // is half an advance plus 1.
               EXPECT_NEAR(glyphs[1].x - glyphs[0].x, M().advance / 2 + kSize / 10, 1e-6);
             }},
        Case{"ZeroSizeFrame",
             [](doc::Document& d) { d.pages[0].frames.push_back(TextFrame(1, {50, 50, 50, 50}, {Para("abc")})); }, 3,
             {0}},
        Case{"InsetsLargerThanTheFrame",
             [](doc::Document& d) {
               doc::Frame f = TextFrame(1, {0, 0, 100, 100}, {Para("abc")});
               // Insets of 60 on both sides take 120 out of 100, so no text area is left. The
               // frame still appears in the story, without lines, and its three characters are
               // overset.
               f.text->insets = {60, 60, 60, 60};
               d.pages[0].frames.push_back(f);
             },
             3, {0}},
        Case{"MissingFontFallsBack",
             [](doc::Document& d) {
               d.pages[0].frames.push_back(TextFrame(1, {0, 0, 300, 100}, {Para("abc", {"No Such Font", "Regular"})}));
             },
             0, {1},
             [](const ComposedStory& s) {
               // A font that cannot be found is reported under the name that was asked for, and
               // the text is still set, with its runs marked. Glyphs are looked up in the
               // substitute, so none are missing here.
               ASSERT_EQ(s.fallbacks.size(), 1u);
               EXPECT_EQ(s.fallbacks[0].font.family, "No Such Font");
               EXPECT_EQ(s.fallbacks[0].status, doc::FontStatus::Missing);
               EXPECT_TRUE(s.frames[0].lines[0].runs[0].fallback);
               EXPECT_TRUE(s.missingGlyphs.empty());
             }},
        Case{"MissingGlyphs",
             [](doc::Document& d) {
               // The character the font lacks occurs twice but is expected once in the list, with
               // the frame it was found in.
               d.pages[0].frames.push_back(TextFrame(1, {0, 0, 300, 100}, {Para("a\u4E2Db\u4E2D")}));
             },
             0, {1},
             [](const ComposedStory& s) {
               ASSERT_EQ(s.missingGlyphs.size(), 1u);
               EXPECT_EQ(s.missingGlyphs[0].character, U'\u4E2D');
               EXPECT_EQ(s.missingGlyphs[0].frameId, 1u);
             }},
        Case{"LoopingThreadIsCut",
             [](doc::Document& d) {
               // Frame 1 leads to 2 and 2 back to 1. The story must end after frame 2 instead of
               // filling frame 1 again: "aaaa " and "bbbb " are set, the four characters of "cccc"
               // are overset, and the loop is flagged.
               doc::Frame a = TextFrame(1, {0, 0, 4 * M().advance, M().Line()}, {Para("aaaa bbbb cccc")});
               doc::Frame b = TextFrame(2, {0, 100, 4 * M().advance, 100 + M().Line()});
               a.text->threadNext = 2;
               b.text->threadNext = 1;
               d.pages[0].frames.push_back(a);
               d.pages[0].frames.push_back(b);
             },
             4, {1, 1}, [](const ComposedStory& s) { EXPECT_TRUE(s.threadLoop); }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Input no editor would make still composes, and in bounded time: each
// character of the text is either set on one line or counted overset.
TEST(TextComposerOddInput, SetsOrCountsEveryCharacter) {
  // Captured by reference in the table below, so it has to be declared before the table and
  // outlive it.
  const std::string longWord(5000, 'w');
  const struct {
    const char* fName;
    // Applied to a frame that is otherwise ordinary, 60 by 60 with one paragraph of six words, so
    // each row changes just the property its name mentions.
    std::function<void(doc::Frame&)> fChange;
  } cases[] = {
      {"a gutter wider than the frame", [](doc::Frame& f) { f.text->columns = 3, f.text->gutter = 400; }},
      {"a negative gutter", [](doc::Frame& f) { f.text->columns = 2, f.text->gutter = -50; }},
      {"forty columns in a narrow frame", [](doc::Frame& f) { f.text->columns = 40; }},
      {"columns below one", [](doc::Frame& f) { f.text->columns = -3; }},
      {"bounds that are not numbers", [](doc::Frame& f) { f.bounds.right = std::numeric_limits<double>::quiet_NaN(); }},
      {"indents wider than the frame", [](doc::Frame& f) { f.text->paragraphs[0].leftIndent = 500; }},
      {"a negative first-line indent", [](doc::Frame& f) { f.text->paragraphs[0].firstLineIndent = -500; }},
      {"tracking that runs backwards", [](doc::Frame& f) { f.text->paragraphs[0].runs[0].tracking = -1000; }},
      {"no leading at all", [](doc::Frame& f) { f.text->paragraphs[0].leading = 0; }},
      {"malformed UTF-8", [](doc::Frame& f) { f.text->paragraphs[0].runs[0].text = "a\xff\xfe b\xc3"; }},
      {"a word longer than many lines", [&](doc::Frame& f) { f.text->paragraphs[0].runs[0].text = longWord; }},
      {"paragraphs without runs", [](doc::Frame& f) { f.text->paragraphs.assign(3, doc::Paragraph{}); }},
      {"a run without text", [](doc::Frame& f) { f.text->paragraphs[0].runs[0].text.clear(); }},
      {"mixed directions with marks",
       [](doc::Frame& f) { f.text->paragraphs[0].runs[0].text = "abc \u05D0\u200F\u05D1 123 \u202Edef\u202C"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fName);
    doc::Document d = doc::Document::NewDefault();
    d.pages[0].frames.push_back(TextFrame(1, {0, 0, 60, 60}, {Para("aaa bbb ccc ddd eee fff")}));
    c.fChange(d.pages[0].frames[0]);
    TextComposer composer(Fonts());
    composer.Compose(d);
    const ComposedStory* story = composer.StoryOf(1);
    // A story is expected even when the frame holds no characters at all, as with empty runs or
    // paragraphs without runs.
    ASSERT_NE(story, nullptr);
    std::size_t inText = 0, set = 0;
    // Counts decoded characters, not bytes, to match what the composer counts; for malformed
    // bytes, too, the two must agree. Nothing is added for paragraph ends, so three paragraphs
    // without runs come to 0.
    for (const auto& p : d.pages[0].frames[0].text->paragraphs)
      for (const auto& r : p.runs) inText += doc::DecodeUtf8(r.text).size();
    for (const auto& f : story->frames)
      for (const auto& line : f.lines) set += line.characters;
    EXPECT_EQ(set + story->oversetCharacters, inText);
  }
}

// The cache: a story is laid out again only when its text, its frames or
// its fonts change, and a one-character edit touches that story alone.
TEST(TextComposerCache, RecomposesOnlyTheStoryThatChanged) {
  // ComposeCount() adds up the stories laid out since the composer was made, so each step below
  // checks how far it rose: 3, 3, 4, 5, 8.
  doc::Document d = doc::Document::NewDefault();
  for (std::uint32_t id = 1; id <= 3; ++id)
    d.pages[0].frames.push_back(TextFrame(id, {0, 100.0 * id, 200, 100.0 * id + 50}, {Para("story text")}));
  std::string fontFile;  // what the resolver says the mono font is drawn from
  // The resolver captures fontFile by reference, so the test can change what a font resolves to
  // without touching the document.
  TextComposer composer([&](const doc::Document& document, const doc::FontRef& font) {
    doc::ResolvedFont r = Fonts().Resolve(font, {});
    if (!fontFile.empty()) r.file = fontFile;
    (void)document;
    return r;
  });
  composer.Compose(d);
  EXPECT_EQ(composer.ComposeCount(), 3u);
  const ComposedStory* first = composer.StoryOf(1);
  const ComposedStory* second = composer.StoryOf(2);

  composer.Compose(d);
  EXPECT_EQ(composer.ComposeCount(), 3u) << "nothing changed";

  d.FindFrame(2)->text->paragraphs[0].runs[0].text += "!";
  composer.Compose(d);
  EXPECT_EQ(composer.ComposeCount(), 4u);
  // The same pointer as before shows that the untouched story was kept as it was, not laid out
  // again to an equal result.
  EXPECT_EQ(composer.StoryOf(1), first);
  EXPECT_NE(composer.StoryOf(2), second);
  // "story text" has ten characters, and the added mark makes eleven.
  EXPECT_EQ(composer.StoryOf(2)->characters, 11u);

  // Only the width changes and the text still reads the same: a frame's geometry has to be part of
  // what the cache compares.
  d.FindFrame(3)->bounds.right = 100;
  composer.Compose(d);
  EXPECT_EQ(composer.ComposeCount(), 5u) << "a frame moved";

  // The document stays as it was, so this is noticed only if Compose asks the resolver again and
  // compares its answer. All three stories use the font, hence 5 + 3 = 8. The file cannot be
  // opened, so the runs are marked as fallback.
  fontFile = "/nonexistent/font.ttf";
  composer.Compose(d);
  EXPECT_EQ(composer.ComposeCount(), 8u) << "the font every story uses changed";
  EXPECT_TRUE(composer.StoryOf(1)->frames[0].lines[0].runs[0].fallback);

  // A frame that is gone takes its story along.
  d.pages[0].frames.pop_back();
  // The last frame of the page is number 3. Its story has to leave both the lookup by frame ID and
  // the list of stories.
  composer.Compose(d);
  EXPECT_EQ(composer.StoryOf(3), nullptr);
  EXPECT_EQ(composer.Stories().size(), 2u);
}


// What a composer holds, in a form two composers can be compared by: every
// story in order with its frames, lines and counts, and the story each frame
// ID up to |lastId| is in.
std::string Describe(const TextComposer& composer, std::uint32_t lastId) {
  std::string out;
  for (const ComposedStory* s : composer.Stories()) {
    out += "story " + std::to_string(s->firstFrameId) + (s->threadLoop ? " loop" : "") + " chars " +
           std::to_string(s->characters) + " over " + std::to_string(s->oversetCharacters) + ":";
    for (const auto& f : s->frames) out += " " + std::to_string(f.frameId) + "/" + std::to_string(f.lines.size());
    out += "\n";
  }
  for (std::uint32_t id = 1; id <= lastId; ++id) {
    const ComposedStory* s = composer.StoryOf(id);
    const auto* f = composer.FrameOf(id);
    // A frame 3 in the story that starts at frame 1 reads "3->1"; an ID with neither a story nor a
    // composed frame reads "20->-!".
    out += std::to_string(id) + "->" + (s ? std::to_string(s->firstFrameId) : "-") + (f ? "" : "!") + " ";
  }
  return out;
}

// Update after an edit gives what a whole compose gives, edit after edit on
// the same composer, so that the thread maps it patches stay right too.
TEST(TextComposerUpdate, EqualsAWholeCompose) {
  // Each frame has room for one line but text for more, so joining or cutting a thread changes
  // line and overset counts and not just the maps.
  auto frame = [](std::uint32_t id, double top) {
    return TextFrame(id, {0, top, 10 * Mono().advance, top + Mono().Line() + 1},
                     {Para("frame " + std::to_string(id) + " holds more than one line fits")});
  };
  doc::Document d = doc::Document::NewDefault();
  while (d.pages.size() < 3) d.pages.push_back(d.pages[0]);
  for (auto& page : d.pages) page.frames.clear();
  // The starting threads are 1-2-3 and 4-5, with 6, 8 and 9 alone and 7 naming a frame that does
  // not exist. The first thread lies on one page, and later edits link across pages.
  d.pages[0].frames = {frame(1, 0), frame(2, 50), frame(3, 100)};
  d.pages[1].frames = {frame(4, 0), frame(5, 50), frame(6, 100), frame(7, 150)};
  d.pages[2].frames = {frame(8, 0), frame(9, 50)};
  d.FindFrame(1)->text->threadNext = 2;
  d.FindFrame(2)->text->threadNext = 3;
  d.FindFrame(4)->text->threadNext = 5;
  d.FindFrame(7)->text->threadNext = 20;  // not there yet

  // The touched list names just the frame that was edited. Finding the neighbours, such as the
  // frames that lead to it or that it used to lead to, is left to Update.
  struct Edit {
    const char* name;
    std::vector<std::uint32_t> touched;
    std::function<void(doc::Document&)> apply;
  };
  // The edits build on one another, so their order matters. After the first two, 3-4-5 is a
  // thread, which the third closes into a loop. Deleting frame 4 opens that loop again and leaves
  // 3 and 6 naming an absent frame.
  const std::vector<Edit> edits = {
      {"join two threads", {3}, [](doc::Document& d) { d.FindFrame(3)->text->threadNext = 4; }},
      {"cut a thread", {2}, [](doc::Document& d) { d.FindFrame(2)->text->threadNext.reset(); }},
      {"close a loop", {5}, [](doc::Document& d) { d.FindFrame(5)->text->threadNext = 3; }},
      {"lead a second frame into a loop", {6}, [](doc::Document& d) { d.FindFrame(6)->text->threadNext = 4; }},
      {"delete a frame of a thread", {4},
       [](doc::Document& d) { d.pages[1].frames.erase(d.pages[1].frames.begin()); }},
      {"add the frame a thread names", {20},
       [&frame](doc::Document& d) { d.pages[2].frames.insert(d.pages[2].frames.begin(), frame(20, 200)); }},
      {"move a frame to another page", {8},
       [](doc::Document& d) {
         auto& from = d.pages[2].frames;
         // Searched by ID because the edit before put frame 20 at the front of this page. The
         // result is used unchecked, so frame 8 must still be here.
         auto it = std::find_if(from.begin(), from.end(), [](const doc::Frame& f) { return f.id == 8; });
         // The copy goes in before the original is erased. The iterator stays valid because the
         // insertion is into another page's list.
         d.pages[0].frames.insert(d.pages[0].frames.begin(), *it);
         from.erase(it);
         d.FindFrame(8)->text->threadNext = 1;
       }},
      {"edit the text of a frame", {9},
       [](doc::Document& d) { d.FindFrame(9)->text->paragraphs[0].runs[0].text = "short"; }},
      {"turn a threaded frame into a shape", {1}, [](doc::Document& d) { d.FindFrame(1)->kind = doc::FrameKind::Shape; }},
      {"re-thread into the middle", {9}, [](doc::Document& d) { d.FindFrame(9)->text->threadNext = 3; }},
      {"break the loop", {3}, [](doc::Document& d) { d.FindFrame(3)->text->threadNext.reset(); }},
  };
  TextComposer updated(Fonts());
  updated.Compose(d);
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    edit.apply(d);
    // The count only grows over the composer's life, so the cost of one Update is the difference.
    // Composing everything anew would give the right description but could exceed this bound.
    const std::size_t before = updated.ComposeCount();
    updated.Update(d, edit.touched);
    EXPECT_LE(updated.ComposeCount() - before, 3u) << "only the stories around the edit";
    TextComposer whole(Fonts());
    whole.Compose(d);
    EXPECT_EQ(Describe(updated, 20), Describe(whole, 20));
  }
}

// Random edits of a small document with many threads: after each, Update
// told the touched frames gives what a whole compose gives.
TEST(TextComposerUpdate, EqualsAWholeComposeAfterRandomEdits) {
  // Ten frames exist at the start, so IDs 11 to 16 are absent at first: picking one adds a frame,
  // and a thread may name one before it exists.
  constexpr std::uint32_t kIds = 16;
  auto frame = [](std::uint32_t id) {
    return TextFrame(id, {0, 40.0 * id, 8 * Mono().advance, 40.0 * id + Mono().Line() + 1},
                     {Para("frame " + std::to_string(id) + " text that runs on")});
  };
  doc::Document d = doc::Document::NewDefault();
  while (d.pages.size() < 3) d.pages.push_back(d.pages[0]);
  for (auto& page : d.pages) page.frames.clear();
  for (std::uint32_t id = 1; id <= 10; ++id) d.pages[id % 3].frames.push_back(frame(id));
  // The fixed seed makes a run repeatable. The distribution's mapping is left to the standard
  // library, though, so a step number may stand for another edit on another platform.
  std::mt19937 random(21);
  // Gives 0 to n - 1, so n must be at least 1; that is why the insert positions below pass size +
  // 1, which also allows inserting at the end.
  auto pick = [&](std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(random); };
  TextComposer updated(Fonts());
  updated.Compose(d);
  for (int step = 0; step < 300; ++step) {
    const std::uint32_t id = 1 + pick(kIds);
    doc::FramePlace place;
    // Besides the pointer, this yields the page and index needed to erase the frame from its list.
    doc::Frame* f = d.FindFrame(id, &place);
    std::string what;
    if (!f) {
      what = "add";
      auto& frames = d.pages[pick(3)].frames;
      frames.insert(frames.begin() + pick(static_cast<std::uint32_t>(frames.size()) + 1), frame(id));
    } else {
      auto& frames = d.pages[static_cast<std::size_t>(place.pageIndex)].frames;
      switch (pick(6)) {
        case 0:
          what = "delete";
          frames.erase(frames.begin() + place.frameIndex);
          break;
        case 1: {
          what = "move";
          // Copied first, because the erase shifts the list under f. The target page may be the
          // same one, so its size is read only after the erase.
          doc::Frame moved = *f;
          frames.erase(frames.begin() + place.frameIndex);
          auto& to = d.pages[pick(3)].frames;
          to.insert(to.begin() + pick(static_cast<std::uint32_t>(to.size()) + 1), std::move(moved));
          break;
        }
        case 2:
          what = "unthread";
          f->text->threadNext.reset();
          break;
        case 3:
          what = "toggle kind";
          // The text and the thread link stay on the frame when it becomes a shape, so it can
          // return to its thread later, and the cases that use f->text work for either kind.
          f->kind = f->kind == doc::FrameKind::Text ? doc::FrameKind::Shape : doc::FrameKind::Text;
          break;
        case 4:
          what = "edit text";
          f->text->paragraphs[0].runs[0].text += " more";
          break;
        default:
          what = "thread";
          // May name the frame itself, an absent ID, a shape, or a frame another thread already
          // leads to, so loops and competing threads come up by themselves.
          f->text->threadNext = 1 + pick(kIds);
      }
    }
    // Uses the ID and not f, which no longer points to this frame after a delete or a move.
    SCOPED_TRACE("step " + std::to_string(step) + ": " + what + " " + std::to_string(id));
    // After a delete, the ID passed is no longer in the document; Update has to work out from its
    // own maps which stories the frame belonged to.
    updated.Update(d, {id});
    TextComposer whole(Fonts());
    whole.Compose(d);
    // Stops at the first mismatch, since the same composer carries on and later steps would only
    // repeat the error.
    ASSERT_EQ(Describe(updated, kIds), Describe(whole, kIds));
  }
}

}  // namespace
}  // namespace layout_test
