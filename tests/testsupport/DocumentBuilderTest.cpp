// The document builder: pages on spreads of their own, frames that stand
// apart on the page, runs that take the type of the run before them and
// nothing else, placed files with their image facts, and a file that loads
// as the model it was made from.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "layoria/doc/DocumentFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TempFolder.h"

namespace testsupport_test {

namespace {

namespace doc = layoria::doc;
using testsupport::DocumentBuilder;

TEST(DocumentBuilder, PagesSitOnSpreadsOfTheirOwnAndFramesGoOnTheLast) {
  DocumentBuilder builder("pages.lydoc");
  // Build can be called at any point and the builder used further; it gives the document as it
  // stands so far.
  EXPECT_EQ(builder.Build().pages.size(), 1u) << "a new document has one page";
  builder.AddPage(testsupport::kA4).Text(1, "On the A4 page");
  // Pages takes the total wanted, not a number to add. Two pages exist by now, so Pages(4) adds
  // two, and the shape lands on the last, index 3.
  builder.Pages(4).Shape(2);
  const doc::Document& document = builder.Build();
  ASSERT_EQ(document.pages.size(), 4u);
  ASSERT_EQ(document.spreads.size(), 4u);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(document.pages[static_cast<std::size_t>(p)].spread, p);
  EXPECT_EQ(document.pages[1].size, testsupport::kA4);
  // The A4 size belonged to the one page it was given for; the pages added afterwards are Letter
  // again.
  EXPECT_EQ(document.pages[2].size, testsupport::kLetter);
  EXPECT_TRUE(document.pages[0].frames.empty());
  ASSERT_EQ(document.pages[1].frames.size(), 1u);
  EXPECT_EQ(document.pages[1].frames[0].kind, doc::FrameKind::Text);
  ASSERT_EQ(document.pages[3].frames.size(), 1u);
  EXPECT_EQ(document.pages[3].frames[0].kind, doc::FrameKind::Shape);
  builder.Pages(2);
  EXPECT_EQ(builder.Build().pages.size(), 4u) << "Pages never takes pages away";
}

TEST(DocumentBuilder, FramesStandApartOnALetterPage) {
  DocumentBuilder builder;
  for (std::uint32_t id = 0; id < 14; ++id) builder.Shape(id);
  const doc::Rect page{0, 0, testsupport::kLetter.width, testsupport::kLetter.height};
  const std::vector<doc::Frame>& frames = builder.Build().pages[0].frames;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_TRUE(page.Contains(frames[i].bounds)) << "frame " << i;
    EXPECT_EQ(frames[i].layer, "Layer 1");
    // With j below i each pair is compared once, 91 pairs for the 14 frames, and no frame is
    // compared with itself.
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(frames[i].bounds.Intersects(frames[j].bounds)) << i << " and " << j;
  }
  // Bounds set by the test replace the builder's own choice and come back unchanged.
  builder.Bounds({700, 10, 900, 60});
  EXPECT_EQ(builder.LastFrame().bounds, (doc::Rect{700, 10, 900, 60}));
}

TEST(DocumentBuilder, ARunTakesTheTypeOfTheRunBeforeItAndNothingElse) {
  DocumentBuilder builder;
  // Each call acts on what was added last: Name on the frame, and Font, Size and Hyperlink on the
  // run "Heading". Their order matters, because a Run put in between would take the later
  // settings.
  builder.Text(1, "Heading").Name("Story").Font("Missing Serif", "Bold").Size(24).Hyperlink("https://example.com/");
  builder.LastRun().fill.color = "Warm Red";
  // The caption variable, like the hyperlink, belongs to this run's text and must not pass to the
  // next run, while the fill colour set just above must.
  builder.LastRun().captionVariable = doc::CaptionVariable{"Title", false};
  builder.Run(" body").Overset(" left over");
  const doc::Frame& frame = builder.LastFrame();
  EXPECT_EQ(frame.name, "Story");
  ASSERT_TRUE(frame.text);
  // Text that does not fit is a paragraph of its own, too large for any frame.
  ASSERT_EQ(frame.text->paragraphs.size(), 2u);
  ASSERT_EQ(frame.text->paragraphs[0].runs.size(), 2u);
  ASSERT_EQ(frame.text->paragraphs[1].runs.size(), 1u);
  // The runs of both paragraphs are copied into one list, so the size can be altered below without
  // touching the builder's document.
  std::vector<doc::TextRun> runs = frame.text->paragraphs[0].runs;
  runs.push_back(frame.text->paragraphs[1].runs[0]);
  // The size is the one point of type in which the overset run differs from the run before it.
  // Once checked it is put back to 24, and the loop can hold both later runs to the same
  // expectations.
  EXPECT_EQ(runs[2].size, testsupport::kLargestTextSize);
  runs[2].size = 24;
  EXPECT_EQ(runs[0].hyperlink, doc::Hyperlink{"https://example.com/"});
  for (const doc::TextRun& run : {runs[1], runs[2]}) {
    SCOPED_TRACE(run.text);
    EXPECT_EQ(run.font, (doc::FontRef{"Missing Serif", "Bold"}));
    EXPECT_EQ(run.size, 24);
    EXPECT_EQ(run.fill.color, "Warm Red");
    EXPECT_FALSE(run.hyperlink);
    EXPECT_FALSE(run.captionVariable);
  }
  EXPECT_FALSE(runs[1].overset);
  EXPECT_TRUE(runs[2].overset);
  EXPECT_TRUE(frame.IsOverset());
  // The runs of a paragraph join directly and paragraphs join with a newline, so the overset text
  // follows "\n" with its own leading space kept.
  EXPECT_EQ(frame.text->PlainText(), "Heading body\n left over");
  // A fresh builder has no run to take type from, so this is the default font. The temporary lives
  // to the end of the statement, long enough for the run read from it.
  EXPECT_EQ(DocumentBuilder().Text(2, "x").LastRun().font, (doc::FontRef{"DejaVu Sans", "Book"}));
}

TEST(DocumentBuilder, AGraphicFrameRecordsItsPlacedFile) {
  DocumentBuilder builder;
  // Nothing but the path is given about the file's type, and ".jpg" is enough for the link to be
  // recorded as JPEG.
  builder.Graphic(3, "Links/photo.jpg").Image(600, 400, 72, doc::ImageColorSpace::CMYK).Scale(150);
  const doc::GraphicContent& graphic = *builder.LastFrame().graphic;
  EXPECT_EQ(builder.LastFrame().kind, doc::FrameKind::Graphic);
  EXPECT_EQ(graphic.link.path, "Links/photo.jpg");
  EXPECT_EQ(graphic.link.format, doc::LinkFormat::JPEG);
  ASSERT_TRUE(graphic.link.recordedImage);
  EXPECT_EQ(graphic.link.recordedImage->pixelWidth, 600);
  EXPECT_EQ(graphic.link.recordedImage->pixelHeight, 400);
  // The single resolution given, 72, fills both axes, as the single scale of 150 does further
  // down.
  EXPECT_EQ(graphic.link.recordedImage->ppiX, 72);
  EXPECT_EQ(graphic.link.recordedImage->ppiY, 72);
  EXPECT_EQ(graphic.link.recordedImage->colorSpace, doc::ImageColorSpace::CMYK);
  EXPECT_EQ(graphic.scaleX, 150);
  EXPECT_EQ(graphic.scaleY, 150);
}

TEST(DocumentBuilder, ACallForAFrameItDoesNotHaveIsRefused) {
  struct Case {
    const char* fWhat;
    std::function<void(DocumentBuilder&)> fCall;
  };
  // In each case the last call is the one to be refused; those before it only set the scene. In
  // the last case the text frame exists, but AddPage has made a new, empty page the current one,
  // so Size finds no run to change.
  const Case cases[] = {
      {"a name without a frame", [](DocumentBuilder& b) { b.Name("x"); }},
      {"a font without a frame", [](DocumentBuilder& b) { b.Font("x"); }},
      {"a font for a shape", [](DocumentBuilder& b) { b.Shape(1).Font("x"); }},
      {"a run for a graphic", [](DocumentBuilder& b) { b.Graphic(1, "a.png").Run("x"); }},
      {"an image for text", [](DocumentBuilder& b) { b.Text(1, "a").Image(1, 1, 72); }},
      {"a scale for text", [](DocumentBuilder& b) { b.Text(1, "a").Scale(50); }},
      {"a frame on a page added since", [](DocumentBuilder& b) { b.Text(1, "a").AddPage().Size(9); }},
  };
  for (const Case& c : cases) {
    // A new builder for each case keeps a frame made by one from serving the next.
    DocumentBuilder builder;
    EXPECT_THROW(c.fCall(builder), std::logic_error) << c.fWhat;
  }
}

TEST(DocumentBuilder, SavesAFileThatLoadsAsTheModel) {
  testsupport::TempFolder folder;
  struct Case {
    const char* fName;
    const char* fFile;
  };
  // A name without the extension gains it, and a name that has it does not get a second one.
  for (const Case& c : {Case{"brochure", "brochure.lydoc"}, Case{"flyer.lydoc", "flyer.lydoc"}}) {
    DocumentBuilder builder(c.fName);
    builder.Text(1, "Hello").Font("MissingSans").Overset("left over").AddPage(testsupport::kA4);
    builder.Graphic(2, "Links/photo.png").Image(600, 400, 300).Scale(50);
    // The folder "nested" does not exist on the first pass, so Save must make it; on the second
    // pass it must accept the one already there.
    const std::filesystem::path file = builder.Save(folder / "nested");
    EXPECT_EQ(file, std::filesystem::absolute(folder / "nested" / c.fFile));
    // Save also changes the model: its file and name become those it was saved under. Build is
    // therefore called again here and for the comparison with the loaded document.
    EXPECT_EQ(builder.Build().file, file);
    EXPECT_EQ(builder.Build().name, c.fFile);
    EXPECT_TRUE(doc::DocumentFile::Load(file) == builder.Build()) << c.fName;
  }
}

}  // namespace

}  // namespace testsupport_test
