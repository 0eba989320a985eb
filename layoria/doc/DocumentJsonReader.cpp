/*
 * Builds a document model from a JSON tree, checking types, ranges and required members as it goes
 * and throwing at the first problem. One Reader serves one document, and the order of its steps
 * matters: the version decides which members are read, the first layer is the default for frames,
 * and the page count limits the sections. Members that are not asked for are refused at the end of
 * each object. When the parts are in place, the ink list is completed and checked, and
 * DocumentChecker looks at the references between parts.
 */
#include "layoria/doc/DocumentJsonReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <sstream>

#include "layoria/doc/DocumentChecker.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/JsonReader.h"
#include "layoria/doc/PrintSettingsJson.h"

namespace layoria::doc {
namespace {

constexpr double kMaxCoordinate = 100000;   // points; pages and pasteboard
constexpr double kMaxPageSide = 15552;      // points (216 inches)
constexpr double kMaxBleedOrSlug = 432;     // points (6 inches)
constexpr double kMaxTextDistance = 10000;  // points: insets, leading, indents and paragraph spacing
// The largest id that fits the model's 32-bit field, so the casts after the range check lose
// nothing. Plug-in ids share this limit.
constexpr std::int64_t kMaxFrameId = std::numeric_limits<std::uint32_t>::max();

constexpr off_t kMaxWordListBytes = 16 * 1024 * 1024;

// The whole of a regular file of at most |limit| bytes; never waits on a
// pipe nor reads a device or folder. False with |why| otherwise.
bool ReadRegularFile(const std::filesystem::path& path, off_t limit, std::string* bytes, std::string* why) {
  // O_NONBLOCK keeps the open of a pipe from waiting for a writer, and O_NOCTTY keeps a terminal
  // from becoming the controlling one. The type is then taken from the open descriptor, so the
  // file that was tested is the one that is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    *why = "cannot read " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  if (!ok || !S_ISREG(info.st_mode)) {
    *why = "cannot read " + path.string() + ": not a regular file";
  } else if (info.st_size > limit) {
    *why = "cannot read " + path.string() + ": larger than " + std::to_string(limit) + " bytes";
    ok = false;
  } else {
    char buffer[65536];
    // Reads until read returns 0, trying again when a signal interrupts it. The limit is tested
    // once more for each block, because the file can grow after fstat. On a failure halfway,
    // |bytes| keeps what was read so far, so callers must look at the result first.
    for (ssize_t n; ok && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 || bytes->size() + static_cast<std::size_t>(n) > static_cast<std::size_t>(limit)) {
        *why = "cannot read " + path.string() + (n < 0 ? ": " + std::string(std::strerror(errno)) : ": it grew");
        ok = false;
      } else {
        bytes->append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  ::close(fd);
  // The type is tested again because the branch for other kinds of file sets |why| but leaves |ok|
  // true.
  return ok && S_ISREG(info.st_mode);
}

// The model keeps the intent as a string, so ReadGraphic compares it with these names instead of
// reading an enum.
const char* const kRenderingIntents[] = {"perceptual", "saturation", "relativeColorimetric",
                                         "absoluteColorimetric"};

// Holds what the nested reads share: the label for errors, the format version, the folder for word
// lists and the default layer. ReadDocument sets the version and the default layer before the
// parts that use them.
class Reader {
 public:
  // Without a folder, word-list files are not opened; DocumentFile::Save checks its text this way.
  Reader(const std::string& file, std::optional<std::filesystem::path> folder)
      : fFile(file), fFolder(std::move(folder)) {}

  Document ReadDocument(const JsonTree& json) {
    JsonReader root(json, fFile);
    // The same root reader has to be used down to RejectUnknownMembers, which is given no list of
    // names and so depends on the members asked for on that reader. ReadHeader takes it by
    // reference for this reason.
    root.ExpectObject();
    ReadHeader(root);
    Document doc;
    // The built-in swatches come first and the file's are appended, so a position in the file's
    // list is not a position in doc.swatches.
    doc.swatches = BuiltInSwatches();
    if (auto s = root.Optional("settings")) doc.settings = ReadSettings(*s);
    if (auto l = root.Optional("layers")) {
      for (std::size_t i = 0; i < l->Size(); ++i) doc.layers.push_back(ReadLayer(l->At(i)));
    } else {
      doc.layers.push_back(Layer{"Layer 1"});
    }
    // Reached with no layers just when the file gives an empty list, since a missing member gets
    // "Layer 1". The front() below relies on this test.
    if (doc.layers.empty()) root.Member("layers").Fail("expected at least one layer");
    fDefaultLayer = doc.layers.front().name;
    if (auto s = root.Optional("swatches"))
      for (std::size_t i = 0; i < s->Size(); ++i) doc.swatches.push_back(ReadSwatch(s->At(i)));
    // Kept until the end, because CheckInks needs this reader to report a problem at the ink's
    // place in the file.
    std::optional<JsonReader> inks = root.Optional("inks");
    if (inks)
      for (std::size_t i = 0; i < inks->Size(); ++i) doc.inks.push_back(ReadInk(inks->At(i)));
    if (auto s = root.Optional("conditions"))
      for (std::size_t i = 0; i < s->Size(); ++i) doc.conditions.push_back(ReadCondition(s->At(i)));
    if (auto s = root.Optional("masters"))
      for (std::size_t i = 0; i < s->Size(); ++i) doc.masters.push_back(ReadMaster(s->At(i)));
    JsonReader pages = root.Member("pages");
    // ReadPage sets this at the first page that names a spread; it then tells whether the file
    // must also have a "spreads" list.
    bool explicitSpreads = false;
    doc.pages.reserve(pages.Size());
    for (std::size_t i = 0; i < pages.Size(); ++i) doc.pages.push_back(ReadPage(pages.At(i), i, explicitSpreads));
    // Sections need this: their range ends at the page count less one, which would lie below zero
    // without pages.
    if (doc.pages.empty()) pages.Fail("expected at least one page");
    if (auto s = root.Optional("sections")) {
      for (std::size_t i = 0; i < s->Size(); ++i) doc.sections.push_back(ReadSection(s->At(i), doc.pages.size()));
      if (doc.sections.empty()) s->Fail("expected at least one section");
    } else {
      // Without sections in the file, one section starts at page index 0 and numbers from 1 in
      // Arabic figures.
      doc.sections.push_back(Section{0, 1, PageNumberStyle::Arabic, ""});
    }
    // Spread numbers on pages and the list of spreads go together: either one without the other is
    // an error, and with neither the spreads are worked out from the pages.
    if (auto s = root.Optional("spreads")) {
      if (!explicitSpreads) s->Fail("spreads are given, so every page must name its spread");
      for (std::size_t i = 0; i < s->Size(); ++i) doc.spreads.push_back(ReadSpread(s->At(i)));
    } else {
      if (explicitSpreads) pages.At(0).Fail("pages name spreads, but the document has no \"spreads\"");
      AssignSpreads(doc);
    }
    if (auto s = root.Optional("dictionaries"))
      for (std::size_t i = 0; i < s->Size(); ++i) doc.dictionaries.push_back(ReadDictionary(s->At(i)));
    if (auto s = root.Optional("plugins"))
      for (std::size_t i = 0; i < s->Size(); ++i) doc.plugins.push_back(ReadPlugin(s->At(i)));
    if (auto s = root.Optional("print")) doc.print = PrintSettingsJson::Read(*s);
    if (auto s = root.Optional("preflight")) ReadPreflight(*s, doc);
    root.RejectUnknownMembers();
    // CompleteInks reorders the list and drops process inks with unknown names. This copy keeps
    // the file's order, so that index i still matches element i of the JSON list.
    std::vector<Ink> fileInks = doc.inks;
    CompleteInks(doc);
    if (inks) CheckInks(*inks, fileInks, doc);
    // Runs last because it needs the whole model, including the default layers, spreads and inks
    // filled in above.
    DocumentChecker::Check(doc, fFile);
    return doc;
  }

 private:
  // The format name is tested before the version, so a JSON file of another sort is reported as
  // not being a document rather than as having a bad version.
  void ReadHeader(JsonReader& root) {
    JsonReader format = root.Member("format");
    if (!format.IsString() || format.String() != kDocumentFormatName)
      format.Fail(std::string("expected \"") + kDocumentFormatName + "\": this is not a Layoria document");
    JsonReader version = root.Member("version");
    if (!version.IsInteger()) version.Fail("expected an integer");
    std::int64_t v = version.IntegerValue();
    fVersion = v;
    // Thrown directly rather than through Fail, so that the error has the kind Version and callers
    // can tell a file of another format version from a broken one.
    if (v < 1 || v > kDocumentFormatVersion)
      throw DocumentFileError(DocumentFileError::Kind::Version, fFile, "/version",
                              "unsupported document version " + std::to_string(v) + "; this Layoria reads versions 1 to " +
                                  std::to_string(kDocumentFormatVersion));
  }

  // Serves both bleed and slug. A side that is left out is 0, not a copy of another side.
  EdgeInsets ReadInsets(JsonReader r) {
    EdgeInsets e;
    e.top = r.Number("top", 0, kMaxBleedOrSlug, 0);
    e.bottom = r.Number("bottom", 0, kMaxBleedOrSlug, 0);
    e.inside = r.Number("inside", 0, kMaxBleedOrSlug, 0);
    e.outside = r.Number("outside", 0, kMaxBleedOrSlug, 0);
    r.RejectUnknownMembers();
    return e;
  }

  DocumentSettings ReadSettings(JsonReader r) {
    DocumentSettings s;
    if (auto b = r.Optional("bleed")) s.bleed = ReadInsets(*b);
    if (auto b = r.Optional("slug")) s.slug = ReadInsets(*b);
    s.facingPages = r.Bool("facingPages", s.facingPages);
    s.transparencyBlendSpace = r.Enum("transparencyBlendSpace", s.transparencyBlendSpace);
    if (auto l = r.Optional("language")) s.language = l->NonEmptyString();
    if (auto c = r.Optional("colorManagement")) {
      // Giving the object at all turns colour management on unless it says otherwise; without the
      // object the model's own default stands.
      s.colorManagement.enabled = c->Bool("enabled", true);
      s.colorManagement.rgbProfile = c->String("rgbProfile", s.colorManagement.rgbProfile);
      s.colorManagement.cmykProfile = c->String("cmykProfile", s.colorManagement.cmykProfile);
      c->RejectUnknownMembers();
    }
    s.conditionIndicators = r.Enum("conditionIndicators", s.conditionIndicators);
    r.RejectUnknownMembers();
    return s;
  }

  Layer ReadLayer(JsonReader r) {
    Layer l;
    l.name = r.Member("name").NonEmptyString();
    l.visible = r.Bool("visible", true);
    l.printable = r.Bool("printable", true);
    l.locked = r.Bool("locked", false);
    r.RejectUnknownMembers();
    return l;
  }

  // The number of values follows from the colour space, so the space has to be read before the
  // values.
  Swatch ReadSwatch(JsonReader r) {
    Swatch s;
    s.name = r.Member("name").NonEmptyString();
    s.model = r.Enum("model", ColorModel::Process);
    s.space = r.Enum("space", ColorSpace::CMYK);
    JsonReader values = r.Member("values");
    s.values = values.Numbers(ExpectedValueCount(s.space));
    for (std::size_t i = 0; i < s.values.size(); ++i) {
      // The range depends on the space and the position. Lab takes 0 to 100 for its first value
      // and -128 to 127 for the other two; HSB takes 0 to 360 for the first and 0 to 100 for the
      // rest; RGB goes to 255. The numbers are already stored, and the loop below just tests them.
      double min = 0, max = 100;
      if (s.space == ColorSpace::RGB) max = 255;
      if (s.space == ColorSpace::Lab && i > 0) min = -128, max = 127;
      if (s.space == ColorSpace::HSB && i == 0) max = 360;
      values.At(i).Number(min, max);
    }
    r.RejectUnknownMembers();
    return s;
  }

  // The name picks the defaults, so an entry may give just what differs from them: one named like
  // a default process ink starts from that ink, any other name from a spot ink.
  Ink ReadInk(JsonReader r) {
    std::string name = r.Member("name").NonEmptyString();
    // Defaults: a process ink's conventional settings, or a spot ink's.
    Ink ink = DefaultSpotInk(name);
    for (const Ink& process : DefaultProcessInks())
      if (process.name == name) ink = process;
    ink.kind = r.Enum("kind", ink.kind);
    // An empty alias means that the ink prints as itself; CheckInks skips such inks.
    ink.alias = r.String("alias", "");
    ink.angle = r.Number("angle", 0, 360, ink.angle);
    ink.frequency = r.Number("frequency", 1, 1000, ink.frequency);
    r.RejectUnknownMembers();
    return ink;
  }

  Condition ReadCondition(JsonReader r) {
    Condition c;
    c.name = r.Member("name").NonEmptyString();
    c.visible = r.Bool("visible", true);
    c.indicator = r.Enum("indicator", c.indicator);
    r.RejectUnknownMembers();
    return c;
  }

  MasterPage ReadMaster(JsonReader r) {
    MasterPage m;
    m.name = r.Member("name").NonEmptyString();
    if (auto f = r.Optional("frames")) ReadFrames(*f, m.frames);
    r.RejectUnknownMembers();
    return m;
  }

  Page ReadPage(JsonReader r, std::size_t index, bool& explicitSpreads) {
    Page p;
    JsonReader size = r.Member("size");
    // Tests that there are two numbers before either is taken by index.
    size.Numbers(2);
    p.size.width = size.At(0).Number(1, kMaxPageSide);
    p.size.height = size.At(1).Number(1, kMaxPageSide);
    p.master = r.String("master", "");
    // The first page decides for all. If it names a spread and the third page does not, the third
    // fails; if it names none and the second does, the second fails. Only the range of the number
    // is tested here.
    if (auto s = r.Optional("spread")) {
      if (index > 0 && !explicitSpreads) s->Fail("either every page names its spread or none does");
      explicitSpreads = true;
      p.spread = static_cast<int>(s->Integer(0, 1'000'000));
    } else if (explicitSpreads) {
      r.Fail("missing member \"spread\" (earlier pages name their spreads)");
    }
    if (auto f = r.Optional("frames")) ReadFrames(*f, p.frames);
    r.RejectUnknownMembers();
    return p;
  }

  // Without spreads in the file: one page a spread, or with facing pages the
  // first page alone and then pairs.
  static void AssignSpreads(Document& doc) {
    int spread = -1;
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
      // With facing pages a new spread starts at index 0 and at each odd index: five pages get the
      // spreads 0, 1, 1, 2, 2, which makes three. Without facing pages each page starts its own.
      if (!doc.settings.facingPages || i % 2 == 1 || i == 0) ++spread;
      doc.pages[i].spread = spread;
    }
    doc.spreads.assign(static_cast<std::size_t>(spread + 1), Spread{});
  }

  Spread ReadSpread(JsonReader r) {
    Spread s;
    s.hidden = r.Bool("hidden", false);
    r.RejectUnknownMembers();
    return s;
  }

  Section ReadSection(JsonReader r, std::size_t pageCount) {
    Section s;
    // A page index counted from 0, unlike startNumber, which is the number shown and starts at 1.
    // With ten pages the largest value is 9.
    s.firstPage = static_cast<int>(r.Member("firstPage").Integer(0, static_cast<std::int64_t>(pageCount) - 1));
    if (auto n = r.Optional("startNumber")) s.startNumber = static_cast<int>(n->Integer(1, 99999));
    s.style = r.Enum("style", s.style);
    s.prefix = r.String("prefix", "");
    r.RejectUnknownMembers();
    return s;
  }

  Fill ReadFill(JsonReader r) {
    Fill f;
    f.color = r.Member("color").NonEmptyString();
    f.tint = r.Number("tint", 0, 100, 100);
    f.overprint = r.Bool("overprint", false);
    r.RejectUnknownMembers();
    return f;
  }

  Stroke ReadStroke(JsonReader r) {
    Stroke s;
    s.weight = r.Member("weight").Number(0, 1000);
    // A missing colour keeps the model's default, while one given as an empty string is refused
    // and reported at the member itself.
    s.color = r.String("color", s.color);
    if (s.color.empty()) r.Member("color").Fail("expected a non-empty string");
    s.tint = r.Number("tint", 0, 100, 100);
    s.type = r.Enum("type", s.type);
    s.overprint = r.Bool("overprint", false);
    r.RejectUnknownMembers();
    return s;
  }

  Hyperlink ReadHyperlink(JsonReader r) {
    Hyperlink h;
    h.url = r.Member("url").NonEmptyString();
    r.RejectUnknownMembers();
    return h;
  }

  // Percentages, x first. Negative values are allowed, but those close to zero are not: -50 passes
  // and 0.005 fails, as a scale near nothing would leave no size to work with.
  void ReadScale(JsonReader r, double& x, double& y) {
    r.Numbers(2);
    for (std::size_t i = 0; i < 2; ++i) {
      double v = r.At(i).Number(-100000, 100000);
      if (std::abs(v) < 0.01) r.At(i).Fail("expected a scale of at least 0.01 percent either way, not " + std::to_string(v));
      (i == 0 ? x : y) = v;
    }
  }

  void ReadFrames(const JsonReader& list, std::vector<Frame>& frames) {
    frames.reserve(list.Size());
    for (std::size_t i = 0; i < list.Size(); ++i) frames.push_back(ReadFrame(list.At(i)));
  }

  Frame ReadFrame(JsonReader r) {
    Frame f;
    f.id = static_cast<std::uint32_t>(r.Member("id").Integer(1, kMaxFrameId));
    f.kind = r.Member("type").Enum<FrameKind>();
    f.name = r.String("name", "");
    // A frame without a layer goes to the document's first one, which is why layers are read
    // before masters and pages.
    f.layer = r.String("layer", fDefaultLayer);
    JsonReader bounds = r.Member("bounds");
    // Three steps: four numbers must be there, each must lie in the coordinate range, and the
    // edges must be in order. Equal edges pass, so a frame may have no width or no height.
    std::vector<double> b = bounds.Numbers(4);
    for (std::size_t i = 0; i < 4; ++i) bounds.At(i).Number(-kMaxCoordinate, kMaxCoordinate);
    f.bounds = Rect{b[0], b[1], b[2], b[3]};
    if (b[2] < b[0] || b[3] < b[1]) bounds.Fail("expected [left, top, right, bottom] with left <= right and top <= bottom");
    f.rotation = r.Number("rotation", -360, 360, 0);
    if (auto s = r.Optional("scale")) ReadScale(*s, f.scaleX, f.scaleY);
    f.hidden = r.Bool("hidden", false);
    f.nonprinting = r.Bool("nonprinting", false);
    if (auto s = r.Optional("fill")) f.fill = ReadFill(*s);
    if (auto s = r.Optional("stroke")) f.stroke = ReadStroke(*s);
    if (auto t = r.Optional("transparency")) {
      f.transparency.opacity = t->Number("opacity", 0, 100, 100);
      f.transparency.blendMode = t->Enum("blendMode", BlendMode::Normal);
      if (auto e = t->Optional("effects"))
        for (std::size_t i = 0; i < e->Size(); ++i) f.transparency.effects.push_back(e->At(i).Enum<Effect>());
      t->RejectUnknownMembers();
    }
    f.interactive = r.Enum("interactive", InteractiveKind::None);
    if (auto h = r.Optional("hyperlink")) f.hyperlink = ReadHyperlink(*h);
    // The content must match the kind: a text frame needs "text" and a graphic frame needs
    // "graphic". The two tests after these name the misplaced member, which tells the user more
    // than a report of an unknown one.
    if (f.kind == FrameKind::Text) f.text = ReadTextContent(r.Member("text"));
    if (f.kind == FrameKind::Graphic) f.graphic = ReadGraphic(r.Member("graphic"));
    if (f.kind != FrameKind::Text && r.Has("text")) r.Member("text").Fail("only text frames have text");
    if (f.kind != FrameKind::Graphic && r.Has("graphic")) r.Member("graphic").Fail("only graphic frames have a graphic");
    r.RejectUnknownMembers();
    return f;
  }

  TextContent ReadTextContent(JsonReader r) {
    TextContent t;
    t.columns = static_cast<int>(r.Optional("columns") ? r.Member("columns").Integer(1, 40) : 1);
    t.gutter = r.Number("gutter", 0, 1000, t.gutter);
    // Only the range is tested here, because the frame it names may come later in the file.
    if (auto n = r.Optional("threadNext")) t.threadNext = static_cast<std::uint32_t>(n->Integer(1, kMaxFrameId));
    // In a version 1 file "insets" is not asked for, so it is refused below as an unknown member
    // instead of being dropped without a word.
    if (fVersion >= 2) {
      if (auto i = r.Optional("insets")) {
        t.insets.top = i->Number("top", 0, kMaxTextDistance, 0);
        t.insets.left = i->Number("left", 0, kMaxTextDistance, 0);
        t.insets.bottom = i->Number("bottom", 0, kMaxTextDistance, 0);
        t.insets.right = i->Number("right", 0, kMaxTextDistance, 0);
        i->RejectUnknownMembers();
      }
    }
    JsonReader paragraphs = r.Member("paragraphs");
    t.paragraphs.reserve(paragraphs.Size());
    for (std::size_t i = 0; i < paragraphs.Size(); ++i) t.paragraphs.push_back(ReadParagraph(paragraphs.At(i)));
    r.RejectUnknownMembers();
    return t;
  }

  Paragraph ReadParagraph(JsonReader r) {
    Paragraph p;
    p.style = r.String("style", p.style);
    if (auto s = r.Optional("spanColumns")) {
      p.spanColumns.mode = s->Member("mode").Enum<SpanColumnsMode>();
      // A missing count is stored as 0, the same as a count given as 0.
      p.spanColumns.count = s->Optional("count") ? static_cast<int>(s->Member("count").Integer(0, 40)) : 0;
      s->RejectUnknownMembers();
    }
    // These came with version 2 of the format; in a version 1 file they are refused as unknown
    // members, and the model's defaults stand.
    if (fVersion >= 2) {
      // Stays unset when missing, which keeps "no leading given" apart from a leading of 0.
      if (auto l = r.Optional("leading")) p.leading = l->Number(0, kMaxTextDistance);
      // The one distance here that may be negative, so that a first line can start before the rest
      // of its paragraph.
      p.firstLineIndent = r.Number("firstLineIndent", -kMaxTextDistance, kMaxTextDistance, 0);
      p.leftIndent = r.Number("leftIndent", 0, kMaxTextDistance, 0);
      p.rightIndent = r.Number("rightIndent", 0, kMaxTextDistance, 0);
      p.spaceBefore = r.Number("spaceBefore", 0, kMaxTextDistance, 0);
      p.spaceAfter = r.Number("spaceAfter", 0, kMaxTextDistance, 0);
      p.alignment = r.Enum("alignment", p.alignment);
      p.direction = r.Enum("direction", p.direction);
    }
    JsonReader runs = r.Member("runs");
    p.runs.reserve(runs.Size());
    for (std::size_t i = 0; i < runs.Size(); ++i) p.runs.push_back(ReadRun(runs.At(i)));
    r.RejectUnknownMembers();
    return p;
  }

  // Takes the reader by reference and leaves the test for unknown members to the caller, because
  // an embedded font in a link has "complete" next to these two members.
  FontRef ReadFontRef(JsonReader& r) {
    FontRef font;
    font.family = r.Member("family").NonEmptyString();
    if (auto s = r.Optional("style")) font.style = s->NonEmptyString();
    return font;
  }

  TextRun ReadRun(JsonReader r) {
    TextRun run;
    run.text = r.Member("text").String();
    {
      JsonReader font = r.Member("font");
      run.font = ReadFontRef(font);
      font.RejectUnknownMembers();
    }
    run.size = r.Number("size", 0.1, 1296, run.size);
    run.horizontalScale = r.Number("horizontalScale", 1, 1000, 100);
    run.verticalScale = r.Number("verticalScale", 1, 1000, 100);
    run.tracking = r.Number("tracking", -1000, 10000, 0);
    if (auto f = r.Optional("fill")) run.fill = ReadFill(*f);
    if (auto s = r.Optional("stroke")) run.stroke = ReadStroke(*s);
    run.language = r.String("language", "");
    if (auto o = r.Optional("overrides")) {
      for (std::size_t i = 0; i < o->Size(); ++i) {
        JsonReader item = o->At(i);
        // An item that is not a string becomes an empty name, matches none of the four and fails
        // with the same message as a wrong name. Naming an override twice just sets its flag
        // again.
        std::string name = item.IsString() ? item.String() : "";
        if (name == "font") run.overrides.font = true;
        else if (name == "kerningTracking") run.overrides.kerningTracking = true;
        else if (name == "language") run.overrides.language = true;
        else if (name == "color") run.overrides.color = true;
        else item.Fail("expected one of \"font\", \"kerningTracking\", \"language\" or \"color\"");
      }
    }
    if (auto c = r.Optional("conditions"))
      for (std::size_t i = 0; i < c->Size(); ++i) run.conditions.push_back(c->At(i).NonEmptyString());
    run.change = r.Enum("change", TrackedChange::None);
    run.overset = r.Bool("overset", false);
    if (auto x = r.Optional("crossReference")) {
      // The target may be an empty string here, whereas the name of a caption variable below may
      // not.
      run.crossReference = CrossReference{x->Member("target").String(),
                                          x->Enum("state", CrossReferenceState::UpToDate)};
      x->RejectUnknownMembers();
    }
    if (auto v = r.Optional("captionVariable")) {
      run.captionVariable = CaptionVariable{v->Member("name").NonEmptyString(), v->Bool("resolved", true)};
      v->RejectUnknownMembers();
    }
    if (auto m = r.Optional("mathPlaceholder")) {
      run.mathPlaceholder = MathPlaceholder{m->Member("expression").String()};
      m->RejectUnknownMembers();
    }
    if (auto h = r.Optional("hyperlink")) run.hyperlink = ReadHyperlink(*h);
    r.RejectUnknownMembers();
    return run;
  }

  // Facts as recorded in the document; the image itself is not opened. Both pixel sizes must be
  // given and may be 0, while the rest falls back to defaults.
  ImageFacts ReadImageFacts(JsonReader r) {
    ImageFacts facts;
    facts.pixelWidth = static_cast<int>(r.Member("pixelWidth").Integer(0, 1'000'000));
    facts.pixelHeight = static_cast<int>(r.Member("pixelHeight").Integer(0, 1'000'000));
    if (auto p = r.Optional("ppi")) {
      p->Numbers(2);
      facts.ppiX = p->At(0).Number(1, 100000);
      facts.ppiY = p->At(1).Number(1, 100000);
    }
    facts.colorSpace = r.Enum("colorSpace", ImageColorSpace::Unknown);
    if (auto b = r.Optional("bitsPerComponent")) facts.bitsPerComponent = static_cast<int>(b->Integer(1, 32));
    facts.hasAlpha = r.Bool("alpha", false);
    facts.hasIccProfile = r.Bool("iccProfile", false);
    facts.iccProfileName = r.String("iccProfileName", "");
    r.RejectUnknownMembers();
    return facts;
  }

  Link ReadLink(JsonReader r) {
    Link link;
    link.path = r.Member("path").NonEmptyString();
    if (link.path.find('\0') != std::string::npos) r.Member("path").Fail("a path cannot contain a NUL character");
    link.format = r.Enum("format", FormatForPath(link.path));
    link.embedded = r.Bool("embedded", false);
    // A linked file needs its time and size as they were when it was placed. An embedded one may
    // leave them out, but what it does give must still be valid.
    if (!link.embedded || r.Has("placedFileTime")) {
      JsonReader time = r.Member("placedFileTime");
      auto parsed = FileTime::FromIso(time.IsString() ? time.String() : "");
      if (!parsed) time.Fail("expected a UTC time such as \"2024-05-01T10:20:30.1234567Z\"");
      link.placedFileTime = *parsed;
    }
    if (!link.embedded || r.Has("placedFileSize"))
      link.placedFileSize = static_cast<std::uint64_t>(r.Member("placedFileSize").Integer(0, std::int64_t{1} << 53));
    if (auto i = r.Optional("image")) link.recordedImage = ReadImageFacts(*i);
    link.layerOverrides = r.Bool("layerOverrides", false);
    link.fpo = r.Bool("fpo", false);
    link.opi = r.Bool("opi", false);
    if (auto fonts = r.Optional("fonts")) {
      for (std::size_t i = 0; i < fonts->Size(); ++i) {
        JsonReader f = fonts->At(i);
        EmbeddedFont ef;
        ef.font = ReadFontRef(f);
        ef.complete = f.Bool("complete", true);
        f.RejectUnknownMembers();
        link.fonts.push_back(ef);
      }
    }
    r.RejectUnknownMembers();
    return link;
  }

  GraphicContent ReadGraphic(JsonReader r) {
    GraphicContent g;
    g.link = ReadLink(r.Member("link"));
    // The scale of the graphic inside its frame, kept apart from the scale that ReadFrame stores
    // for the frame.
    if (auto s = r.Optional("scale")) ReadScale(*s, g.scaleX, g.scaleY);
    if (auto c = r.Optional("colorOverride")) {
      ColorOverride o;
      o.profile = c->Member("profile").NonEmptyString();
      // Tested only when given; without it the override keeps the model's default intent.
      if (auto intent = c->Optional("renderingIntent")) {
        o.renderingIntent = intent->IsString() ? intent->String() : "";
        bool known = false;
        for (const char* name : kRenderingIntents) known = known || o.renderingIntent == name;
        if (!known)
          intent->Fail(
              "expected one of \"perceptual\", \"saturation\", \"relativeColorimetric\" or \"absoluteColorimetric\"");
      }
      c->RejectUnknownMembers();
      g.colorOverride = o;
    }
    r.RejectUnknownMembers();
    return g;
  }

  UserDictionary ReadDictionary(JsonReader r) {
    UserDictionary d;
    d.language = r.Member("language").NonEmptyString();
    bool hasFile = r.Has("file"), hasWords = r.Has("words");
    // Equal flags mean that both or neither are there, and both cases are errors: the words have
    // exactly one source.
    if (hasFile == hasWords) r.Fail("expected either \"file\" or \"words\"");
    if (hasFile) {
      JsonReader file = r.Member("file");
      d.file = file.NonEmptyString();
      if (d.file->find('\0') != std::string::npos) file.Fail("a path cannot contain a NUL character");
      // A list that cannot be read does not fail the document. The reason goes to readError, and
      // Save then leaves that file alone.
      ReadWordList(d);
    } else {
      JsonReader words = r.Member("words");
      for (std::size_t i = 0; i < words.Size(); ++i) d.words.push_back(words.At(i).NonEmptyString());
    }
    r.RejectUnknownMembers();
    return d;
  }

  void ReadWordList(UserDictionary& d) {
    if (!fFolder) return;
    std::filesystem::path path = std::filesystem::path(*d.file).is_absolute() ? std::filesystem::path(*d.file)
                                                                              : *fFolder / *d.file;
    std::string bytes;
    if (!ReadRegularFile(path, kMaxWordListBytes, &bytes, &d.readError)) return;
    // Save compares this with its target, so that words go back to just the file they came from
    // unless new lists may be made.
    d.readFrom = std::filesystem::absolute(path).lexically_normal().string();
    std::istringstream in(bytes);
    std::string line;
    // One word a line, trimmed at both ends: "  colour \r" gives "colour". Blank lines are
    // dropped, spaces inside a line stay, and a last line without a line end still counts.
    while (std::getline(in, line)) {
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
      std::size_t start = line.find_first_not_of(" \t");
      if (start != std::string::npos) d.words.push_back(line.substr(start));
    }
  }

  PluginData ReadPlugin(JsonReader r) {
    PluginData p;
    p.id = static_cast<std::uint32_t>(r.Member("id").Integer(0, kMaxFrameId));
    p.name = r.Member("name").String();
    r.RejectUnknownMembers();
    return p;
  }

  // Profiles and options are kept as raw JSON. Only their outer shape is tested here: each profile
  // must be an object, and the options an object or null.
  void ReadPreflight(JsonReader r, Document& doc) {
    if (auto p = r.Optional("profiles")) {
      for (std::size_t i = 0; i < p->Size(); ++i) p->At(i).ExpectObject();
      doc.preflightProfiles = p->Json();
    }
    if (auto o = r.Optional("options")) {
      if (!o->IsNull()) o->ExpectObject();
      doc.preflightOptions = o->Json();
    }
    r.RejectUnknownMembers();
  }

  // Every document has the four process inks and an ink for each spot
  // swatch: the process inks come first, then the file's spot inks in their
  // order, then inks for spot swatches the file did not list.
  static void CompleteInks(Document& doc) {
    std::vector<Ink> inks;
    for (const Ink& process : DefaultProcessInks()) {
      // An entry in the file for a process ink replaces the default, so its angle, frequency and
      // other settings are kept.
      const Ink* given = doc.FindInk(process.name);
      inks.push_back(given ? *given : process);
    }
    for (const Ink& ink : doc.inks)
      if (ink.kind == InkKind::Spot) inks.push_back(ink);
    for (const Swatch& s : doc.swatches) {
      bool present = false;
      for (const Ink& ink : inks) present = present || ink.name == s.name;
      if (s.model == ColorModel::Spot && !present) inks.push_back(DefaultSpotInk(s.name));
    }
    doc.inks = std::move(inks);
  }

  // The file's inks, with the paths they have in the file.
  static void CheckInks(JsonReader& inks, const std::vector<Ink>& fileInks, const Document& doc) {
    for (std::size_t i = 0; i < fileInks.size(); ++i) {
      const Ink& ink = fileInks[i];
      JsonReader at = inks.At(i);
      // Looks at earlier entries only, so the second of two equal names is the one reported.
      for (std::size_t j = 0; j < i; ++j)
        if (fileInks[j].name == ink.name) at.Fail("ink \"" + ink.name + "\" is listed twice");
      bool processName = false;
      for (const char* name : kProcessInkNames) processName = processName || ink.name == name;
      // Tested on the file's own list, since CompleteInks has already left such an ink out of the
      // document.
      if (ink.kind == InkKind::Process && !processName)
        at.Fail("the process inks are \"Process Cyan\", \"Process Magenta\", \"Process Yellow\" and \"Process Black\"");
      if (ink.kind == InkKind::Spot && processName) at.Fail("ink \"" + ink.name + "\" is a process ink");
      if (ink.alias.empty()) continue;
      JsonReader alias = at.Member("alias");
      if (ink.kind == InkKind::Process) alias.Fail("a process ink cannot be aliased");
      if (ink.alias == ink.name) alias.Fail("ink \"" + ink.name + "\" is aliased to itself");
      const Ink* target = doc.FindInk(ink.alias);
      if (!target) alias.Fail("alias names no ink: \"" + ink.alias + "\"");
      // Follows the chain of aliases from this ink. Coming back to it is a loop, as in A to B to
      // A. From A to B to C to B the walk does not meet A again, so the step count ends it once it
      // passes the number of inks. A chain that reaches an unknown name just stops.
      for (std::size_t steps = 0; target && !target->alias.empty(); ++steps) {
        if (target->name == ink.name || steps > doc.inks.size()) alias.Fail("aliases of ink \"" + ink.name + "\" form a loop");
        target = doc.FindInk(target->alias);
      }
    }
  }

  // A reference, so the label must outlive the Reader; in Read below the Reader is gone before the
  // call returns.
  const std::string& fFile;
  std::int64_t fVersion = 1;
  std::optional<std::filesystem::path> fFolder;
  std::string fDefaultLayer;
};

}  // namespace

Document DocumentJsonReader::Read(const JsonTree& root, const std::string& fileLabel,
                                  const std::optional<std::filesystem::path>& wordListFolder) {
  return Reader(fileLabel, wordListFolder).ReadDocument(root);
}

}  // namespace layoria::doc
