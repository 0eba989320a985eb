// The document model's own helpers: times, sides and boxes, threads, inks,
// colours and which fonts are used where.
#include <gtest/gtest.h>

#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/FontUsage.h"
#include "tests/doc_model/SampleDocuments.h"
#include "tests/support/TempFolder.h"

namespace doc_model_test {

using namespace layoria::doc;

namespace {

TEST(FileTimes, IsoTextBothWays) {
  struct Case {
    const char* text;
    std::int64_t ticks;
    const char* written;
  };
  // A tick is 100 nanoseconds counted from 1970 in UTC, so .5 is 5000000 ticks, and ToIso writes
  // seven decimals even for a whole second. The last row guards times before 1970: -1 has to be
  // split into second -1 and fraction 9999999, whereas a division that rounds towards zero would
  // give second 0 and a negative fraction.
  const Case cases[] = {
      {"1970-01-01T00:00:00Z", 0, "1970-01-01T00:00:00.0000000Z"},
      {"2024-05-01T10:20:30.1234567Z", 17145588301234567, "2024-05-01T10:20:30.1234567Z"},
      {"2024-02-29T23:59:59.5Z", 17092511995000000, "2024-02-29T23:59:59.5000000Z"},
      {"1969-12-31T23:59:59.9999999Z", -1, "1969-12-31T23:59:59.9999999Z"},
  };
  for (const Case& c : cases) {
    auto t = FileTime::FromIso(c.text);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(t->ticks, c.ticks) << c.text;
    EXPECT_EQ(t->ToIso(), c.written);
  }
  // Each text breaks one rule: no time, no Z, an offset in place of Z, month 13, 29 February in a
  // common year, hour 24, a point without digits, eight decimals, and a space where the T belongs.
  for (const char* bad : {"", "2024-05-01", "2024-05-01T10:20:30", "2024-05-01T10:20:30+01:00",
                          "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z", "2024-05-01T24:00:00Z",
                          "2024-05-01T10:20:30.Z", "2024-05-01T10:20:30.12345678Z", "2024-05-01 10:20:30Z"})
    EXPECT_FALSE(FileTime::FromIso(bad)) << bad;
}

// Loads a new document on each call, so a test may change its copy freely. The dictionary is
// written before the load, and the folder goes out of scope on return, so callers work with the
// document in memory and not with its files.
Document Sample() {
  testsupport::TempFolder folder;
  folder.Write("Dictionaries/de_DE.txt", "x\n");
  return DocumentFile::Load(folder.Write("doc.lydoc", doc_model_test::FullDocumentText()));
}

TEST(DocumentModel, SidesAndBoxesOfPages) {
  Document doc = Sample();  // bleed top 9, bottom 9, inside 0, outside 9; slug bottom 36
  EXPECT_EQ(doc.SideOf(0), PageSide::Right);
  EXPECT_EQ(doc.SideOf(1), PageSide::Left);
  // A Rect holds its left, top, right and bottom edges, not a width and height. On a page of 612
  // by 792 an outside bleed of 9 puts the right edge at 621, and the bottom bleed puts the lower
  // edge at 801. The inside edge stays at 0.
  EXPECT_EQ(doc.BleedBox(0), (Rect{0, -9, 621, 801}));   // outside is on the right of a right page
  EXPECT_EQ(doc.BleedBox(1), (Rect{-9, -9, 612, 801}));  // and on the left of a left page
  // The slug is measured from the page edge and not from the bleed: 792 + 36 is 828.
  EXPECT_EQ(doc.SlugBox(0), (Rect{0, 0, 612, 828}));
  EXPECT_EQ(doc.TrimBox(2), (Rect{0, 0, 792, 612}));
  // Changed in the loaded document, after the checks for facing pages. The side and the boxes must
  // follow at once, so they have to be worked out from the settings when asked for.
  doc.settings.facingPages = false;
  EXPECT_EQ(doc.SideOf(1), PageSide::Single);
  EXPECT_EQ(doc.BleedBox(1), (Rect{0, -9, 621, 801}));  // single pages: inside is the left edge
}

TEST(DocumentModel, FramesThreadsAndVisibility) {
  Document doc = Sample();
  FramePlace place;
  ASSERT_TRUE(doc.FindFrame(100, &place));
  EXPECT_TRUE(place.OnMaster());
  EXPECT_EQ(place.masterIndex, 0);
  // The same place is filled again, this time for a frame on a page. The place argument is
  // optional, as the calls with just an id show, and an unknown id gives null.
  ASSERT_TRUE(doc.FindFrame(3, &place));
  EXPECT_EQ(place.pageIndex, 2);
  EXPECT_FALSE(doc.FindFrame(999));

  std::vector<std::uint32_t> thread;
  // Asked from frame 3, the thread must still begin at frame 1, so ThreadOf has to go back to the
  // start before it follows the links.
  for (const Frame* f : doc.ThreadOf(3)) thread.push_back(f->id);
  EXPECT_EQ(thread, (std::vector<std::uint32_t>{1, 3}));
  EXPECT_EQ(doc.ThreadPrevious(3)->id, 1u);
  EXPECT_FALSE(doc.ThreadPrevious(1));
  EXPECT_FALSE(doc.FindFrame(1)->IsOverset());
  EXPECT_TRUE(doc.FindFrame(3)->IsOverset());

  const Frame& hiddenOnHiddenLayer = *doc.FindFrame(2);
  EXPECT_FALSE(doc.IsFrameVisible(hiddenOnHiddenLayer));
  EXPECT_FALSE(doc.IsFramePrintable(hiddenOnHiddenLayer));
  EXPECT_TRUE(doc.IsFrameVisible(*doc.FindFrame(1)));
  EXPECT_EQ(doc.MasterOf(doc.pages[0])->name, "A-Master");
  // The third page has no master, and MasterOf answers with null, so callers must check before
  // using the result.
  EXPECT_FALSE(doc.MasterOf(doc.pages[2]));

  int frames = 0;
  doc.ForEachFrame([&](const Frame&, const FramePlace&) { ++frames; });
  EXPECT_EQ(frames, 6);
  EXPECT_TRUE(doc.FindFrame(1)->transparency.IsUsed());
  EXPECT_FALSE(doc.FindFrame(3)->transparency.IsUsed());
}

TEST(DocumentModel, SwatchesAndInks) {
  Document doc = Sample();
  EXPECT_TRUE(doc.FindSwatch("Paper")->IsWhite());
  EXPECT_TRUE(doc.FindSwatch("None")->IsNone());
  EXPECT_FALSE(doc.FindSwatch("Black")->IsWhite());
  EXPECT_EQ(doc.FindSwatch("Registration")->model, ColorModel::Registration);
  struct Case {
    ColorSpace space;
    std::vector<double> values;
    bool white;
  };
  // White depends on the colour space: no ink in CMYK and Gray, full values in RGB, L of 100 with
  // a and b at 0 in Lab. In HSB the hue of 200 must be ignored, since saturation 0 with brightness
  // 100 is white for any hue. The near misses are one unit off in a single value.
  const Case cases[] = {{ColorSpace::CMYK, {0, 0, 0, 0}, true},    {ColorSpace::CMYK, {0, 0, 0, 1}, false},
                        {ColorSpace::RGB, {255, 255, 255}, true},  {ColorSpace::RGB, {255, 255, 254}, false},
                        {ColorSpace::Gray, {0}, true},             {ColorSpace::Lab, {100, 0, 0}, true},
                        {ColorSpace::Lab, {100, 1, 0}, false},     {ColorSpace::HSB, {200, 0, 100}, true}};
  // The swatch is called "s" so that the answer has to come from its values and not from a known
  // name such as Paper.
  for (const Case& c : cases) EXPECT_EQ((Swatch{"s", ColorModel::Process, c.space, c.values}.IsWhite()), c.white);

  // PlateOf follows an alias to the ink that really prints: Gold goes on the Warm Red plate, while
  // an ink without an alias is its own plate.
  EXPECT_EQ(doc.PlateOf(*doc.FindInk("Gold"))->name, "Warm Red");
  EXPECT_EQ(doc.PlateOf(*doc.FindInk("Process Black"))->name, "Process Black");
  EXPECT_EQ(doc.FindInk("Process Black")->frequency, 175);
}

TEST(DocumentModel, FontsInUseAndWhere) {
  Document doc = Sample();
  std::vector<FontUse> uses = FontUsage::Collect(doc);
  std::vector<std::string> names;
  for (const FontUse& u : uses) names.push_back(u.font.DisplayName());
  // The order is checked too, because the code below picks its fonts by position in this list.
  EXPECT_EQ(names, (std::vector<std::string>{"DejaVu Sans Bold", "DejaVu Sans Book", "DejaVu Serif Bold Italic",
                                              "Missing Family Regular"}));
  const FontUse& book = uses[1];
  ASSERT_EQ(book.places.size(), 2u);
  EXPECT_EQ(book.places[0].frameId, 1u);
  // Runs are counted per frame: four runs in frame 1 make a single place with a count of 4, not
  // four places.
  EXPECT_EQ(book.places[0].runs, 4u);
  EXPECT_EQ(book.places[1].frameId, 3u);
  EXPECT_EQ(book.firstPage, 0);
  EXPECT_EQ(uses[0].firstPage, -1);  // only on the master
  EXPECT_TRUE(uses[0].places[0].place.OnMaster());
  // The file marks the run overset; only what was set counts, so unasked
  // the run is on its page, and it is not when the composer left it out.
  const FontUse& missing = uses[3];
  EXPECT_EQ(missing.firstPage, 2);
  EXPECT_EQ(missing.places[0].oversetRuns, 0u);
  const std::uint32_t frame = missing.places[0].frameId;
  // The callback says whether a run was set. Returning false for this one frame marks its run as
  // overset, and as the font is used nowhere else on a page, firstPage drops to -1. The element is
  // copied because the vector that Collect returns is gone at the end of the statement.
  const FontUse overset = FontUsage::Collect(doc, [&](const Frame& f, std::size_t, std::size_t) {
    return f.id != frame;
  })[3];
  EXPECT_EQ(overset.firstPage, -1);
  EXPECT_EQ(overset.places[0].oversetRuns, 1u);
}

TEST(DocumentModel, LinkFormatsFromNames) {
  struct Case {
    const char* path;
    LinkFormat format;
  };
  // Extensions are compared without regard to case, several may stand for one format, and a name
  // without an extension is Other.
  const Case cases[] = {{"a.PNG", LinkFormat::PNG}, {"b.jpeg", LinkFormat::JPEG}, {"c.Tif", LinkFormat::TIFF},
                        {"d.pdf", LinkFormat::PDF}, {"e.lydoc", LinkFormat::LayoriaDocument},
                        {"f.mp4", LinkFormat::Video}, {"g", LinkFormat::Other}, {"h.txt", LinkFormat::Text}};
  for (const Case& c : cases) EXPECT_EQ(FormatForPath(c.path), c.format) << c.path;
  EXPECT_TRUE(IsImageFormat(LinkFormat::PSD));
  // A PDF can be linked but is not counted as an image, so code that wants pixel facts must not
  // expect them for it.
  EXPECT_FALSE(IsImageFormat(LinkFormat::PDF));
}

}  // namespace

}  // namespace doc_model_test
