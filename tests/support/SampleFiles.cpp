/*
 * Writes the sample files: a document with nothing to find, one that sets off the rules, one for
 * packaging, a book of two chapters and a profile. WriteSamples runs it all. For a document with
 * placed files it first writes the images, fonts and other assets, then builds the model against
 * that folder, as the links are brought up to date from the files on disk, and saves last. Small
 * helpers fill in frames, runs and paragraphs for the builders, and the font is put together byte
 * by byte in TinyTrueTypeFont.
 */
#include "tests/support/SampleFiles.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "layoria/doc/BookFile.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/preflight/NativeRule.h"

namespace testsupport::samples {

namespace fs = std::filesystem;
namespace doc = layoria::doc;

// The source folder is fixed when the tests are built, so the result does not depend on the
// working directory.
fs::path SamplesFolder() { return fs::path(PRELUMEN_SOURCE_DIR) / "samples"; }

// ---- A tiny TrueType font -------------------------------------------------

namespace {

// A byte buffer that writes numbers with the high byte first, as TrueType wants them whatever the
// machine's own order is. U16(0x0409) adds 04 and then 09.
class Bytes {
public:
  void U8(uint8_t v) { fData.push_back(static_cast<char>(v)); }
  void U16(uint16_t v) { U8(static_cast<uint8_t>(v >> 8)), U8(static_cast<uint8_t>(v)); }
  // The cast keeps the two's complement bits, so -200 goes out as FF 38.
  void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
  void U32(uint32_t v) { U16(static_cast<uint16_t>(v >> 16)), U16(static_cast<uint16_t>(v)); }
  // The tag must be four characters long, since four bytes are copied whatever the string holds.
  void Tag(const char* tag) { fData.append(tag, 4); }
  void Append(const std::string& bytes) { fData += bytes; }
  void Pad() {
    while (fData.size() % 4) U8(0);
  }
  const std::string& Data() const { return fData; }
  std::string& Data() { return fData; }

private:
  std::string fData;
};

// Adds the table up as big-endian 32-bit words and lets the sum wrap, as TrueType defines it.
// Missing bytes of the last word count as zero, so a table has the same sum with or without its
// padding: six bytes make two words, the second ending in two zero bytes.
uint32_t CheckSum(const std::string& table) {
  uint32_t sum = 0;
  for (std::size_t i = 0; i < table.size(); i += 4) {
    uint32_t word = 0;
    for (std::size_t k = 0; k < 4; ++k)
      word = (word << 8) | (i + k < table.size() ? static_cast<uint8_t>(table[i + k]) : 0);
    sum += word;
  }
  return sum;
}

// Puts a zero byte before each character, which gives correct UTF-16 only for ASCII: "Aa" becomes
// 00 41 00 61.
std::string Utf16BE(const std::string& ascii) {
  std::string out;
  for (char c : ascii) out += {'\0', c};
  return out;
}

}  // namespace

// Builds each table in a buffer of its own, then the directory, then the padded tables, and sets
// the checksum of the whole at the end. The tables repeat each other's facts, so a change to the
// glyph count, the box or the character range has to be carried through to the others. Family and
// style should be ASCII, as the name table takes them through Utf16BE.
std::string TinyTrueTypeFont(const std::string& family, const std::string& style, uint16_t fsType) {
  constexpr uint16_t kGlyphs = 2;
  constexpr uint16_t kFirst = 0x20, kLast = 0x7E;

  Bytes glyf;  // glyph 0 (.notdef) is empty; glyph 1 is a box
  // One contour, then its bounds: left 50, bottom 0, right 450, top 700.
  glyf.I16(1), glyf.I16(50), glyf.I16(0), glyf.I16(450), glyf.I16(700);
  glyf.U16(3);  // last point of the contour
  glyf.U16(0);  // no instructions
  for (int i = 0; i < 4; ++i) glyf.U8(0x01);  // on-curve, long coordinates
  // Each coordinate is a step from the point before, with x for all four points first. The corners
  // come out as (50, 0), (450, 0), (450, 700) and (50, 700).
  for (int16_t dx : {50, 400, 0, -400}) glyf.I16(dx);
  for (int16_t dy : {0, 0, 700, 0}) glyf.I16(dy);
  while (glyf.Data().size() % 4) glyf.U8(0);
  // The outline takes 34 bytes, padded to 36. The offsets in loca are halved, so this length has
  // to be even.
  const uint16_t boxLength = static_cast<uint16_t>(glyf.Data().size());

  Bytes loca;  // short offsets (halved)
  // Three offsets for two glyphs, since glyph n runs from entry n to entry n + 1. Glyph 0 goes
  // from 0 to 0 and is empty, glyph 1 from 0 to 18, which means 36 bytes.
  loca.U16(0), loca.U16(0), loca.U16(boxLength / 2);

  Bytes head;
  // The third number is checkSumAdjustment. It stays zero until the whole font can be summed, as
  // the sums are defined with it at zero.
  head.U32(0x00010000), head.U32(0x00010000), head.U32(0), head.U32(0x5F0F3CF5);
  head.U16(0x000B), head.U16(1000);
  for (int i = 0; i < 4; ++i) head.U32(0);  // created, modified
  head.I16(0), head.I16(0), head.I16(500), head.I16(700);
  // The last number but one tells readers that loca holds short, halved offsets, so it must agree
  // with how loca is written above.
  head.U16(0), head.U16(8), head.I16(2), head.I16(0), head.I16(0);

  Bytes hhea;
  hhea.U32(0x00010000), hhea.I16(800), hhea.I16(-200), hhea.I16(0), hhea.U16(600);
  hhea.I16(0), hhea.I16(0), hhea.I16(500), hhea.I16(1), hhea.I16(0), hhea.I16(0);
  for (int i = 0; i < 4; ++i) hhea.I16(0);
  // The count of full width entries in hmtx, which writes one for each glyph.
  hhea.I16(0), hhea.U16(kGlyphs);

  Bytes maxp;
  // These limits must match glyf: two glyphs, with at most four points in one contour.
  maxp.U32(0x00010000), maxp.U16(kGlyphs), maxp.U16(4), maxp.U16(1), maxp.U16(0), maxp.U16(0), maxp.U16(2);
  for (int i = 0; i < 8; ++i) maxp.U16(0);

  Bytes hmtx;
  for (int g = 0; g < kGlyphs; ++g) hmtx.U16(600), hmtx.I16(0);

  Bytes cmap;  // one Windows Unicode subtable, format 4: printable ASCII to the box
  // The subtable starts at byte 12, after 4 bytes of header and one record of 8.
  cmap.U16(0), cmap.U16(1), cmap.U16(3), cmap.U16(1), cmap.U32(12);
  const uint16_t count = kLast - kFirst + 1;
  // The length counts 16 bytes of fixed fields, four arrays of two segments and 95 glyph numbers:
  // 16 + 16 + 190 = 222.
  cmap.U16(4), cmap.U16(static_cast<uint16_t>(16 + 2 * 8 + 2 * count)), cmap.U16(0);
  // Format 4 stores the segment count doubled, so 4 means two. The next three numbers serve a
  // binary search and follow from it. The second segment is the closing one at 0xFFFF that the
  // format requires.
  cmap.U16(4), cmap.U16(4), cmap.U16(1), cmap.U16(0);  // two segments
  cmap.U16(kLast), cmap.U16(0xFFFF), cmap.U16(0);      // end codes, pad
  cmap.U16(kFirst), cmap.U16(0xFFFF);                  // start codes
  // The closing segment adds 1 to 0xFFFF, which wraps to glyph 0.
  cmap.I16(0), cmap.I16(1);                            // deltas
  // A range offset counts from its own place: 4 bytes on from the first, past both offsets, lies
  // the glyph array. 'A' (0x41) takes entry 33 of it and gets glyph 1.
  cmap.U16(4), cmap.U16(0);                            // range offsets: the glyph array follows
  for (int c = 0; c < count; ++c) cmap.U16(1);

  Bytes name;
  const std::string full = family + " " + style;
  // A PostScript name may hold no spaces, so "Padlock Sans Regular" becomes "PadlockSansRegular".
  std::string postScript;
  for (char c : full)
    if (c != ' ') postScript += c;
  // The name IDs stand in rising order, the order the records must be sorted in.
  const std::pair<uint16_t, std::string> names[] = {{1, family}, {2, style}, {4, full}, {6, postScript}};
  // The strings start at byte 54, after 6 bytes of header and four records of 12. A fifth name
  // would have to change both numbers.
  name.U16(0), name.U16(4), name.U16(6 + 4 * 12);
  std::string strings;
  for (const auto& [id, text] : names) {
    const std::string utf16 = Utf16BE(text);
    name.U16(3), name.U16(1), name.U16(0x0409), name.U16(id);
    // The offset is taken before the string is appended, so it is where the string will start. For
    // "Padlock Sans" the family is 24 bytes at 0, and the style starts at 24.
    name.U16(static_cast<uint16_t>(utf16.size())), name.U16(static_cast<uint16_t>(strings.size()));
    strings += utf16;
  }
  name.Append(strings);

  Bytes os2;  // version 1
  // fsType carries the embedding permission: 0 sets no limit, while 2 marks a restricted licence,
  // which is how the samples get a protected font.
  os2.U16(1), os2.I16(600), os2.U16(400), os2.U16(5), os2.U16(fsType);
  for (int i = 0; i < 10; ++i) os2.I16(100);  // sub- and superscript sizes and offsets, strikeout
  os2.I16(0);
  for (int i = 0; i < 10; ++i) os2.U8(0);  // PANOSE
  os2.U32(1), os2.U32(0), os2.U32(0), os2.U32(0);
  os2.Tag("LYRA");
  // The first and last character must match the range that cmap covers.
  os2.U16(0x0040), os2.U16(kFirst), os2.U16(kLast);
  os2.I16(800), os2.I16(-200), os2.I16(0), os2.U16(800), os2.U16(200);
  os2.U32(1), os2.U32(0);

  Bytes post;
  // Version 3 of this table stores no glyph names, so none have to be written.
  post.U32(0x00030000), post.U32(0), post.I16(-100), post.I16(50);
  for (int i = 0; i < 5; ++i) post.U32(0);

  // Sorted by tag in byte order, as the directory must be. Capitals sort before small letters, so
  // OS/2 leads.
  const std::pair<const char*, const Bytes*> tables[] = {{"OS/2", &os2}, {"cmap", &cmap}, {"glyf", &glyf},
                                                         {"head", &head}, {"hhea", &hhea}, {"hmtx", &hmtx},
                                                         {"loca", &loca}, {"maxp", &maxp}, {"name", &name},
                                                         {"post", &post}};
  // Must equal the number of entries in tables, since the directory size and the offsets are
  // computed from it.
  constexpr uint16_t kTables = 10;
  Bytes font;
  // The search fields follow from ten tables: 8 is the largest power of two in 10, which gives 8 *
  // 16 = 128, the exponent 3, and 160 - 128 = 32 left over.
  font.U32(0x00010000), font.U16(kTables), font.U16(128), font.U16(3), font.U16(kTables * 16 - 128);
  // Table data starts after the header and the directory: 12 + 160 = 172.
  uint32_t offset = 12 + 16 * kTables;
  std::size_t headOffset = 0;
  std::string body;
  for (const auto& [tag, table] : tables) {
    font.Tag(tag);
    font.U32(CheckSum(table->Data()));
    font.U32(offset);
    // The directory gives the length without padding, while offset moves on by the padded length.
    // The 86 bytes of OS/2 take up 88, so cmap starts at 172 + 88 = 260.
    font.U32(static_cast<uint32_t>(table->Data().size()));
    if (std::string(tag) == "head") headOffset = offset;
    Bytes padded;
    padded.Append(table->Data());
    padded.Pad();
    body += padded.Data();
    offset += static_cast<uint32_t>(padded.Data().size());
  }
  font.Append(body);
  // The whole font sums to 0xB1B0AFBA through head's checkSumAdjustment.
  const uint32_t adjustment = 0xB1B0AFBA - CheckSum(font.Data());
  // checkSumAdjustment lies 8 bytes into head and goes in high byte first. With head at 532, these
  // are bytes 540 to 543. A change to the font after this would make the sum wrong.
  for (int k = 0; k < 4; ++k) font.Data()[headOffset + 8 + k] = static_cast<char>(adjustment >> (24 - 8 * k));
  return font.Data();
}

// ---- Documents --------------------------------------------------------------

namespace {

// Replaces a file that exists and makes its folders first. Binary mode matters for the font, whose
// bytes must go out unchanged. A stream that could not be opened ends in the exception below.
void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

doc::TextRun Run(const std::string& text, double size = 11) {
  doc::TextRun run;
  run.text = text;
  run.font = {"DejaVu Sans", "Book"};
  run.size = size;
  return run;
}

// The frame goes on the layer named Text, which Base makes; Shape and Graphic use its Art layer.
// The caller puts the frame on a page.
doc::Frame TextFrame(uint32 id, const std::string& name, doc::Rect bounds, std::vector<doc::Paragraph> paragraphs) {
  doc::Frame frame;
  frame.id = id;
  frame.name = name;
  frame.kind = doc::FrameKind::Text;
  frame.layer = "Text";
  frame.bounds = bounds;
  doc::TextContent text;
  text.paragraphs = std::move(paragraphs);
  frame.text = std::move(text);
  return frame;
}

doc::Paragraph Paragraph(std::vector<doc::TextRun> runs, const std::string& style = "Body") {
  doc::Paragraph paragraph;
  paragraph.style = style;
  paragraph.runs = std::move(runs);
  return paragraph;
}

doc::Frame Shape(uint32 id, const std::string& name, doc::Rect bounds) {
  doc::Frame frame;
  frame.id = id;
  frame.name = name;
  frame.kind = doc::FrameKind::Shape;
  frame.layer = "Art";
  frame.bounds = bounds;
  return frame;
}

doc::Frame Graphic(uint32 id, const std::string& name, doc::Rect bounds, const std::string& path) {
  doc::Frame frame;
  frame.id = id;
  frame.name = name;
  frame.kind = doc::FrameKind::Graphic;
  frame.layer = "Art";
  frame.bounds = bounds;
  doc::GraphicContent graphic;
  graphic.link.path = path;
  // The format is worked out from the path. The caller can set another afterwards, as
  // PackageDocument does for a web address.
  graphic.link.format = doc::FormatForPath(path);
  frame.graphic = std::move(graphic);
  return frame;
}

// Replaces the pages, spreads and layers of the default document, so that there are exactly as
// many pages as asked for, each on a spread of its own. Frames name their layer as text, so a
// layer renamed here has to be renamed in TextFrame, Shape and Graphic too.
doc::Document Base(const std::string& name, int pages) {
  doc::Document document = doc::Document::NewDefault(name);
  document.layers = {doc::Layer{"Art"}, doc::Layer{"Text"}};
  document.settings.bleed = {9, 9, 9, 9};
  document.settings.facingPages = false;
  document.pages.clear();
  document.spreads.clear();
  for (int p = 0; p < pages; ++p) {
    doc::Page page;
    page.spread = p;
    document.pages.push_back(page);
    document.spreads.push_back(doc::Spread{});
  }
  return document;
}

// Sets file and name on the caller's document before writing, so the model agrees with the place
// it is saved in. The path is made absolute, which keeps it good if the working directory changes.
void Save(doc::Document& document, const fs::path& file) {
  fs::create_directories(file.parent_path());
  document.file = fs::absolute(file);
  document.name = file.filename().string();
  doc::DocumentFile::Save(document, document.file);
}

// Four letter pages of plain, well-spelt black text: nothing to find.
doc::Document CleanDocument() {
  doc::Document document = Base("clean.lydoc", 4);
  const char* const texts[] = {
      "The harbor wakes before the town does. Fishing boats leave at first light and come back when the market opens.",
      "Gulls follow the boats in and wait on the roofs of the sheds until the nets are hung out to dry.",
      "By noon the square is full of people buying bread, fish and flowers, and the bells ring from the old church.",
      "In the evening the lamps along the water are lit one by one, and the last ferry leaves for the islands.",
  };
  for (int p = 0; p < 4; ++p) {
    // Each page gets a pair of ids: 10 and 11 on the first, 40 and 41 on the last.
    const uint32 id = static_cast<uint32>(10 * (p + 1));
    document.pages[static_cast<std::size_t>(p)].frames.push_back(TextFrame(
        id, "Story " + std::to_string(p + 1), {72, 72, 540, 400},
        {Paragraph({Run("Harbor Notes", 18)}, "Heading"), Paragraph({Run(texts[p])})}));
    doc::Frame rule = Shape(id + 1, "Rule", {72, 420, 540, 421});
    rule.stroke = doc::Stroke{};
    document.pages[static_cast<std::size_t>(p)].frames.push_back(rule);
  }
  return document;
}

doc::Swatch Swatch(const std::string& name, doc::ColorModel model, doc::ColorSpace space, std::vector<double> values) {
  return doc::Swatch{name, model, space, std::move(values), false};
}

// Three pages (the second A4, the third blank) that give every rule of the
// registry something to report.
doc::Document AllRulesDocument(const fs::path& folder) {
  doc::Document document = Base("all-rules.lydoc", 3);
  document.pages[1].size = {595.276, 841.89};
  // Replaces the bleed of 9 on each side that Base sets.
  document.settings.bleed = {0, 0, 0, 0};
  document.settings.transparencyBlendSpace = doc::BlendSpace::RGB;
  document.settings.conditionIndicators = doc::ConditionIndicatorMode::ShowAndPrint;
  // Runs refer to this condition by its name, as the last run of the story does.
  document.conditions.push_back(doc::Condition{"Editor", true, doc::ConditionIndicator::Highlight});
  document.swatches.push_back(Swatch("Screen Blue", doc::ColorModel::Process, doc::ColorSpace::RGB, {20, 60, 200}));
  // Each spot colour is entered twice under the same name, as a swatch and as an ink.
  for (const char* spot : {"Spot Orange", "Spot Green", "Spot Violet"}) {
    document.swatches.push_back(Swatch(spot, doc::ColorModel::Spot, doc::ColorSpace::CMYK, {0, 50, 100, 0}));
    document.inks.push_back(doc::DefaultSpotInk(spot));
  }

  // Page 1, the story: one problem of the text rules in each run.
  std::vector<doc::TextRun> runs;
  runs.push_back(Run("Every rule finds something here. "));
  runs.push_back(Run("Tiny print. ", 3));
  doc::TextRun missing = Run("A font nobody has. ");
  missing.font = {"Nonexistent Grotesk", "Regular"};
  runs.push_back(missing);
  // The accented letter matters: TinyTrueTypeFont maps only 0x20 to 0x7E, so U+00E9 finds no glyph
  // in this font. The run thus has a missing glyph as well as a protected font.
  doc::TextRun locked = Run("Caf\u00E9 au lait. ");
  locked.font = {"Padlock Sans", "Regular"};
  runs.push_back(locked);
  doc::TextRun overridden = Run("Set by hand. ");
  overridden.overrides.font = true;
  runs.push_back(overridden);
  doc::TextRun squeezed = Run("Squeezed letters. ");
  squeezed.horizontalScale = 80;
  runs.push_back(squeezed);
  doc::TextRun inserted = Run("A tracked insertion. ");
  inserted.change = doc::TrackedChange::Inserted;
  runs.push_back(inserted);
  // The misspelt word is this run's problem and has to stay.
  runs.push_back(Run("We recieve letters. "));
  doc::TextRun link = Run("Price list");
  link.hyperlink = doc::Hyperlink{"ftp://example.com/prices.pdf"};
  runs.push_back(link);
  doc::TextRun reference = Run(" see page ??");
  reference.crossReference = doc::CrossReference{"Appendix", doc::CrossReferenceState::Unresolved};
  runs.push_back(reference);
  doc::TextRun caption = Run(" <No Title>");
  caption.captionVariable = doc::CaptionVariable{"Title", false};
  runs.push_back(caption);
  doc::TextRun math = Run(" [math]");
  math.mathPlaceholder = doc::MathPlaceholder{"E = mc^2"};
  runs.push_back(math);
  doc::TextRun note = Run(" Check with the editor.");
  note.conditions = {"Editor"};
  runs.push_back(note);
  // The runs are copied here, so they must be complete by now.
  doc::Paragraph body = Paragraph(runs);
  body.spanColumns = {doc::SpanColumnsMode::Span, 2};
  // A line of large type below the body: the frame is too short for it.
  doc::TextRun overset = Run("This sentence does not fit.", 48);
  overset.overset = true;
  doc::Frame story = TextFrame(1, "Story", {36, 36, 576, 130}, {body, Paragraph({overset})});
  document.pages[0].frames.push_back(story);

  // Page 1, the images.
  doc::Frame lowRes = Graphic(2, "Low resolution", {36, 320, 276, 500}, "Links/lowres-rgb.png");
  doc::Frame profiled = Graphic(3, "Profiled CMYK", {300, 320, 540, 500}, "Links/cmyk-profile.jpg");
  // At 150 percent the 300 ppi of the file drop to 200 on the page.
  profiled.graphic->scaleX = profiled.graphic->scaleY = 150;
  profiled.graphic->colorOverride = doc::ColorOverride{"U.S. Web Coated (SWOP) v2", "perceptual"};
  doc::Frame gone = Graphic(4, "Gone", {36, 520, 136, 600}, "Links/gone.png");
  // WriteAllRulesAssets writes no file at this path, so the facts of the image are recorded by
  // hand. The loop that updates the links skips it while the file is absent.
  doc::ImageFacts goneFacts;
  goneFacts.pixelWidth = goneFacts.pixelHeight = 300;
  goneFacts.ppiX = goneFacts.ppiY = 300;
  goneFacts.colorSpace = doc::ImageColorSpace::Gray;
  gone.graphic->link.recordedImage = goneFacts;
  doc::Frame insert = Graphic(5, "Insert", {150, 520, 250, 600}, "Links/insert.pdf");
  // The PDF that WriteAllRulesAssets writes is only a header, a comment and an end marker, so
  // layers and OPI are set on the link directly.
  insert.graphic->link.layerOverrides = true;
  insert.graphic->link.opi = true;

  // Page 1, the shapes.
  doc::Frame registration = Shape(6, "Registration fill", {270, 520, 310, 560});
  registration.fill = doc::Fill{"Registration"};
  doc::Frame whiteOverprint = Shape(7, "White overprint", {320, 520, 360, 560});
  whiteOverprint.fill = doc::Fill{"Paper", 100, true};
  doc::Frame blueOverprint = Shape(8, "Blue overprint", {370, 520, 410, 560});
  blueOverprint.fill = doc::Fill{"Screen Blue", 100, true};
  doc::Frame hairline = Shape(9, "Hairline", {420, 520, 460, 560});
  // This frame carries two problems, a stroke of 0.1 and an opacity of 50.
  hairline.stroke = doc::Stroke{0.1};
  hairline.transparency.opacity = 50;
  doc::Frame button = Shape(10, "Button", {470, 520, 540, 560});
  button.fill = doc::Fill{"Spot Orange"};
  button.interactive = doc::InteractiveKind::Button;
  doc::Frame hidden = Shape(11, "Hidden", {270, 620, 310, 660});
  hidden.fill = doc::Fill{"Black"};
  hidden.hidden = true;
  // The left side lies 5 points from the edge of the page.
  doc::Frame edge = Shape(12, "Near the edge", {5, 700, 100, 760});
  edge.fill = doc::Fill{"Black", 20};
  // The frames are copied into the page here, so a change to one of these variables after the loop
  // would be lost.
  for (doc::Frame* frame : {&lowRes, &profiled, &gone, &insert, &registration, &whiteOverprint, &blueOverprint,
                            &hairline, &button, &hidden, &edge})
    document.pages[0].frames.push_back(*frame);

  // Page 2 (A4) has text; page 3 nothing.
  document.pages[1].frames.push_back(
      TextFrame(20, "Second page", {72, 72, 520, 200}, {Paragraph({Run("This page is A4 among letter pages.")})}));

  // The placed files as they are now; the low-resolution image then changes
  // size on record, so that it counts as modified wherever it is checked.
  for (doc::Page& page : document.pages)
    for (doc::Frame& frame : page.frames)
      if (frame.graphic && fs::exists(folder / frame.graphic->link.path))
        doc::LinkResolver::Update(frame.graphic->link, folder);
  // Has to come after the loop above, which brings the recorded size up to date. One byte is
  // enough, and the file itself is left alone.
  for (doc::Frame& frame : document.pages[0].frames)
    if (frame.graphic && frame.graphic->link.path == "Links/lowres-rgb.png") frame.graphic->link.placedFileSize += 1;
  return document;
}

// Has to run before AllRulesDocument, which updates only the links whose files it finds.
// Links/gone.png is not written, which keeps that link missing.
void WriteAllRulesAssets(const fs::path& folder) {
  fs::create_directories(folder / "Links");
  doc::ImageSpec lowRes;
  lowRes.width = 48;
  lowRes.height = 36;
  lowRes.colorSpace = doc::ImageColorSpace::RGB;
  lowRes.ppiX = lowRes.ppiY = 72;
  doc::ImageFileWriter::WritePng(folder / "Links/lowres-rgb.png", lowRes);
  doc::ImageSpec profiled;
  profiled.width = profiled.height = 32;
  profiled.colorSpace = doc::ImageColorSpace::CMYK;
  profiled.ppiX = profiled.ppiY = 300;
  profiled.iccProfileName = "Sample Press CMYK";
  doc::ImageFileWriter::WriteJpeg(folder / "Links/cmyk-profile.jpg", profiled);
  WriteFile(folder / "Links/insert.pdf", "%PDF-1.4\n% a stand-in for a placed PDF with layers\n%%EOF\n");
  // The family name must match the one that the locked run in AllRulesDocument asks for.
  WriteFile(folder / "Document Fonts/PadlockSans-Regular.ttf", TinyTrueTypeFont("Padlock Sans", "Regular", 0x0002));
}

// Makes two pages with the same heading and body. withProblems changes only the second page, so
// the first differs between the chapters by its heading alone.
doc::Document Chapter(const std::string& name, const std::string& heading, bool withProblems) {
  doc::Document document = Base(name, 2);
  for (int p = 0; p < 2; ++p) {
    const uint32 id = static_cast<uint32>(p + 1);
    std::vector<doc::Paragraph> paragraphs{
        Paragraph({Run(heading, 18)}, "Heading"),
        Paragraph({Run("The boats come back in the evening and the market opens early in the morning.")})};
    doc::Rect bounds{72, 72, 540, 400};
    if (withProblems && p == 1) {
      // The caption joins the body paragraph. It has to be added before the overset paragraph, as
      // back() means that one afterwards.
      doc::TextRun caption = Run(" <No Title>");
      caption.captionVariable = doc::CaptionVariable{"Title", false};
      paragraphs.back().runs.push_back(caption);
      // The frame holds the heading and two lines of the body, not the
      // paragraph after them.
      doc::TextRun overset = Run("More text than the frame can hold.");
      overset.overset = true;
      paragraphs.push_back(Paragraph({overset}));
      // Leaves 125 - 72 = 53 points of height, where the plain frame has 328.
      bounds.bottom = 125;
    }
    document.pages[static_cast<std::size_t>(p)].frames.push_back(
        TextFrame(id, "Chapter story " + std::to_string(p + 1), bounds, paragraphs));
  }
  return document;
}

// Every count of the package engine's sections: fonts missing, protected,
// document-installed and embedded (whole and in part) in a placed PDF;
// links linked, changed, missing, a folder, a device, FPO, embedded, OPI,
// with layer overrides and a cloud text asset; an RGB image; spot inks with
// a duplicate and an alias; a hidden layer that holds a font and a link.
void WritePackageAssets(const fs::path& folder) {
  // PackageDocument also names gone.png, hidden-art.png and map.pdf, which are not written here:
  // the first two are missing links, and the third is marked as embedded.
  fs::create_directories(folder / "Links");
  doc::ImageSpec rgb;
  rgb.width = rgb.height = 16;
  rgb.ppiX = rgb.ppiY = 300;
  doc::ImageFileWriter::WritePng(folder / "Links/photo-rgb.png", rgb);
  doc::ImageFileWriter::WritePng(folder / "Links/changed.png", rgb);
  doc::ImageSpec cmyk;
  cmyk.width = cmyk.height = 16;
  cmyk.colorSpace = doc::ImageColorSpace::CMYK;
  cmyk.ppiX = cmyk.ppiY = 300;
  cmyk.iccProfileName = "Sample Press CMYK";
  doc::ImageFileWriter::WriteJpeg(folder / "Links/stand-in.jpg", cmyk);
  WriteFile(folder / "Links/brochure.pdf", "%PDF-1.4\n% a stand-in for a placed PDF with fonts and layers\n%%EOF\n");
  WriteFile(folder / "Links/logo.eps", "%!PS-Adobe-3.0 EPSF-3.0\n% a stand-in with OPI comments\n");
  WriteFile(folder / "Document Fonts/PadlockSans-Regular.ttf", TinyTrueTypeFont("Padlock Sans", "Regular", 0x0002));
  WriteFile(folder / "Document Fonts/OpenFace-Regular.ttf", TinyTrueTypeFont("Open Face", "Regular", 0));
}

doc::Document PackageDocument(const fs::path& folder) {
  doc::Document document = Base("package.lydoc", 2);
  // Two frames below join this layer by its name, so the spelling must agree.
  document.layers.push_back(doc::Layer{"Hidden notes", false, true, false});
  auto text = [](uint32 id, const std::string& words, const std::string& family, const std::string& layer, double top) {
    doc::TextRun run = Run(words);
    // DejaVu Sans calls its plain style Book, while the other families here use Regular.
    run.font = {family, family == "DejaVu Sans" ? "Book" : "Regular"};
    doc::Frame frame = TextFrame(id, family, {72, top, 540, top + 40}, {Paragraph({run})});
    frame.layer = layer;
    return frame;
  };
  // This reference stays good because no page is added after Base has made both.
  std::vector<doc::Frame>& one = document.pages[0].frames;
  one.push_back(text(1, "Installed on every machine.", "DejaVu Sans", "Text", 72));
  one.push_back(text(2, "A font nobody has.", "Nonexistent Grotesk", "Text", 120));
  one.push_back(text(3, "Licensed for print only.", "Padlock Sans", "Text", 168));
  one.push_back(text(4, "Travels with the document.", "Open Face", "Text", 216));
  one.push_back(text(5, "Only on the hidden layer.", "Hidden Notes Sans", "Hidden notes", 264));
  struct Placed {
    const char* path;
    double top;
  };
  // Two of the paths are not plain files: Links is the folder itself and /dev/null is a device.
  const Placed placed[] = {{"Links/photo-rgb.png", 320}, {"Links/changed.png", 380}, {"Links/gone.png", 440},
                           {"Links", 500},               {"/dev/null", 560},         {"Links/stand-in.jpg", 620}};
  // The six placed files take ids 10 to 15 and the hidden art 16. Page 2 starts at 20, so the list
  // can grow by three before the ids meet.
  uint32 id = 10;
  // The frame is named after the last part of its path, so "/dev/null" becomes "null".
  for (const Placed& p : placed) one.push_back(Graphic(id++, fs::path(p.path).filename().string(), {72, p.top, 300, p.top + 50}, p.path));
  doc::Frame hidden = Graphic(id++, "hidden art", {320, 320, 540, 370}, "Links/hidden-art.png");
  hidden.layer = "Hidden notes";
  one.push_back(hidden);

  std::vector<doc::Frame>& two = document.pages[1].frames;
  doc::Frame brochure = Graphic(20, "brochure", {72, 72, 300, 300}, "Links/brochure.pdf");
  brochure.graphic->link.layerOverrides = true;
  // The flag tells a font embedded whole from one embedded in part.
  brochure.graphic->link.fonts = {{{"Embedded Serif", "Regular"}, true}, {{"Subset Serif", "Bold"}, false}};
  two.push_back(brochure);
  doc::Frame logo = Graphic(21, "logo", {320, 72, 540, 200}, "Links/logo.eps");
  logo.graphic->link.opi = true;
  two.push_back(logo);
  doc::Frame embedded = Graphic(22, "embedded", {72, 320, 300, 500}, "Links/map.pdf");
  // The Update loop passes over embedded links, so map.pdf need not exist.
  embedded.graphic->link.embedded = true;
  two.push_back(embedded);
  doc::Frame story = Graphic(23, "story", {320, 320, 540, 500}, "https://assets.example.com/story.txt");
  // Replaces the format that Graphic worked out from the address.
  story.graphic->link.format = doc::LinkFormat::Text;
  two.push_back(story);

  // The two names differ only in capitals, which makes the second one the duplicate.
  for (const char* name : {"PANTONE 185 C", "Pantone 185 C"}) {
    document.swatches.push_back(doc::Swatch{name, doc::ColorModel::Spot, doc::ColorSpace::CMYK, {0, 100, 80, 0}});
    document.inks.push_back(doc::DefaultSpotInk(name));
  }
  doc::Ink gold = doc::DefaultSpotInk("Gold");
  // The alias repeats the first ink's name letter for letter. Gold gets an ink but no swatch.
  gold.alias = "PANTONE 185 C";
  document.inks.push_back(gold);
  document.plugins = {{0x5EED, "Example Annotations"}};
  document.print.values = {{"printer", std::string("Proof Printer")}, {"copies", 2.0}, {"collate", true},
                           {"output", std::string("separations")}, {"cropMarks", true}};

  // Missing files, the folder, the device and the web address go through Update too, where
  // AllRulesDocument leaves out links without a file.
  for (doc::Page& page : document.pages)
    for (doc::Frame& frame : page.frames)
      if (frame.graphic && !frame.graphic->link.embedded) doc::LinkResolver::Update(frame.graphic->link, folder);
  // Comes after Update so that the extra byte stays and changed.png no longer fits its record.
  for (doc::Frame& frame : document.pages[0].frames)
    if (frame.graphic && frame.graphic->link.path == "Links/changed.png") frame.graphic->link.placedFileSize += 1;
  for (doc::Frame& frame : document.pages[0].frames)
    if (frame.graphic && frame.graphic->link.path == "Links/stand-in.jpg") frame.graphic->link.fpo = true;
  return document;
}

}  // namespace

layoria::preflight::ProfileData AllRulesProfile() {
  layoria::preflight::ProfileData profile;
  profile.fName = WideString("All rules");
  profile.fDescription = WideString("Every native rule on, with its default values.");
  // The rules are read from the catalog, so a rule added there turns up in the profile and in the
  // sample file without a change here.
  for (const auto& definition : layoria::preflight::NativeRuleCatalog::All())
    profile.fRules.push_back({WideString(definition.fRuleID), kPreflightRuleOn, {}});
  return profile;
}

// Makes folders as needed and removes no older files. An exception part way leaves the files
// written so far in place.
void WriteSamples(const fs::path& folder) {
  doc::Document clean = CleanDocument();
  Save(clean, folder / "clean.lydoc");

  const fs::path allRules = folder / "all-rules";
  WriteAllRulesAssets(allRules);
  doc::Document document = AllRulesDocument(allRules);
  Save(document, allRules / "all-rules.lydoc");

  const fs::path package = folder / "package";
  WritePackageAssets(package);
  doc::Document packaged = PackageDocument(package);
  Save(packaged, package / "package.lydoc");

  const fs::path bookFolder = folder / "book";
  doc::Document one = Chapter("chapter-1.lydoc", "Chapter One", false);
  doc::Document two = Chapter("chapter-2.lydoc", "Chapter Two", true);
  Save(one, bookFolder / "chapter-1.lydoc");
  Save(two, bookFolder / "chapter-2.lydoc");
  doc::Book book;
  // The entries are bare file names, and the chapters are saved in the same folder as the book.
  book.documents = {doc::BookEntry{"chapter-1.lydoc", false}, doc::BookEntry{"chapter-2.lydoc", false}};
  book.pagination = doc::BookPagination::OddPage;
  book.file = fs::absolute(bookFolder / "book.lybook");
  book.name = "book.lybook";
  doc::BookFile::Save(book, book.file);

  // Rules without data take their defaults.
  nlohmann::ordered_json rules = nlohmann::ordered_json::array();
  const layoria::preflight::ProfileData profile = AllRulesProfile();
  // The state is written as "on" without a look at the rule, which holds only while
  // AllRulesProfile turns each rule on.
  for (const auto& rule : profile.fRules) rules.push_back({{"id", rule.fID.GetUTF8String()}, {"state", "on"}});
  // An ordered_json keeps its keys in the order given here, so the file reads from the format down
  // to the rules.
  nlohmann::ordered_json file{{"format", "layoria-preflight-profile"},
                              {"version", 1},
                              {"profile",
                               {{"name", profile.fName.GetUTF8String()},
                                {"description", profile.fDescription.GetUTF8String()},
                                {"rules", rules}}}};
  WriteFile(folder / "all-rules.lyprofile", file.dump(2) + "\n");
}

}  // namespace testsupport::samples
