/*
 * Turns a document into a PackageFacts value by walking its text fonts, its placed files and its
 * inks, then adding settings and plug-ins. One Gathering object does this for one call, and its
 * steps append to the shared fFacts, which is moved out at the end. The link step adds font
 * records too, for fonts embedded in placed files, and uses fEmbeddedFonts to find a record it has
 * already made. A missing font or file is not an error here: it becomes a status in its record.
 */
#include "layoria/package/PackageGatherer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <string>

#include "host/core/UIDRef.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/FontUsage.h"
#include "layoria/layout/SetText.h"
#include "layoria/layout/TextComposer.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/doc/PageList.h"
#include "layoria/doc/model/ModelNames.h"
#include "layoria/package/DocumentFonts.h"

namespace layoria::package {

namespace fs = std::filesystem;
namespace doc = layoria::doc;

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a technology is added. Unknown falls out of the switch to kUnknown.
int32 PackageGatherer::TechnologyCode(doc::FontTechnology technology) {
  switch (technology) {
    case doc::FontTechnology::TrueType:
      return PackageFontRecord::kTrueType;
    case doc::FontTechnology::Type1:
      return PackageFontRecord::kType1;
    case doc::FontTechnology::Type1CID:
      return PackageFontRecord::kType1CID;
    case doc::FontTechnology::OpenTypeCFF:
      return PackageFontRecord::kOpenTypeCFF;
    case doc::FontTechnology::OpenTypeTrueType:
      return PackageFontRecord::kOpenTypeTrueType;
    case doc::FontTechnology::OpenTypeCID:
      return PackageFontRecord::kOpenTypeCID;
    case doc::FontTechnology::Bitmap:
      return PackageFontRecord::kBitmap;
    case doc::FontTechnology::Unknown:
      break;
  }
  return PackageFontRecord::kUnknown;
}

namespace {

// Moves the starting point without scaling, so both sides must count in the same unit: 0 ticks
// gives kUnixEpochTicks. A time before the epoch also works, since -5 wraps in the unsigned cast
// and the addition wraps it back to kUnixEpochTicks - 5.
LYTime ToLYTime(const doc::FileTime& time) { return LYTime(LYTime::kUnixEpochTicks + static_cast<uint64>(time.ticks)); }

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 have where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The page a frame is on ("" and -1 on a master).
struct PageOf {
  int32 fIndex = -1;
  std::string fName;
};

class Gathering {
 public:
  // The document and the font manager are kept as references and must outlive this object.
  Gathering(const doc::Document& document, doc::FontManager& fonts, IDataBase* db)
      : fDocument(document), fFonts(fonts), fDB(db), fPages(document) {}

  PackageFacts Run() {
    GatherTextFonts();
    GatherLinks();
    GatherInks();
    fFacts.fColorManagement = fDocument.settings.colorManagement.enabled;
    fFacts.fPrintSettingsText = PackageGatherer::PrintSettingsText(fDocument.print);
    // The two lists run in parallel: entry i of fPlugInNames is the name of entry i of fPlugIns.
    for (const doc::PluginData& plugIn : fDocument.plugins) {
      fFacts.fPlugIns.push_back(plugIn.id);
      fFacts.fPlugInNames.push_back(WideString(plugIn.name));
    }
    // A member is not moved by a plain return, hence the explicit move. fFacts is spent
    // afterwards, so Run is good for one call.
    return std::move(fFacts);
  }

 private:
  // The document's font object of a font its text names (none for a
  // model outside the host).
  UIDRef FontObjectOf(const doc::FontRef& font) const {
    DocumentFonts* objects = DocumentFonts::Current();
    return objects && fDB ? objects->ObjectOf(fDB, font) : UIDRef(fDB, kInvalidUID);
  }

  PageOf Page(int pageIndex) const {
    // With three pages the indexes 0 to 2 are valid; -1 or 3 gives the default PageOf, which the
    // records carry as "no page".
    if (pageIndex < 0 || pageIndex >= fPages.Count()) return {};
    return {pageIndex, fPages.Name(pageIndex)};
  }

  // Page 4 with "logo.eps" gives "Page 4 (EPS) logo.eps", and a master gives "Not available (EPS)
  // logo.eps". Any status but kEmbeddedInPDF reads as EPS, so a caller with another status must
  // translate it first.
  static WideString FirstUseText(const PageOf& page, const std::string& graphic, int32 status) {
    std::string text = page.fIndex < 0 ? "Not available" : "Page " + page.fName;
    if (!graphic.empty())
      text += std::string(status == PackageFontRecord::kEmbeddedInPDF ? " (PDF) " : " (EPS) ") + graphic;
    return WideString(text);
  }

  void GatherTextFonts() {
    // A document without a file has no fonts folder, so the resolver gets an empty path.
    const fs::path fontsFolder = fDocument.file.empty() ? fs::path() : fDocument.DocumentFontsFolder();
    // A font is used on a page where the composer set its text there.
    layout::TextComposer composer(fFonts);
    // Must run before Collect below, because isSet asks this composer what it has set.
    composer.Compose(fDocument);
    std::uint32_t setFrame = 0;
    std::optional<layout::SetText> set;
    auto isSet = [&](const doc::Frame& frame, std::size_t paragraph, std::size_t run) {
      // Keeps the SetText of the last frame asked about: frames 7, 7, 9 build two of them, not
      // three. The test of |set| is needed for the first call, when setFrame holds 0 without
      // anything having been looked up.
      if (!set || setFrame != frame.id) set.emplace(composer, setFrame = frame.id);
      return set->IsSet(paragraph, run);
    };
    for (const doc::FontUse& use : doc::FontUsage::Collect(fDocument, isSet)) {
      const doc::ResolvedFont resolved = fFonts.Resolve(use.font, fontsFolder);
      PackageFontRecord font;
      font.fRecordedName = WideString(use.font.DisplayName());
      font.fFamilyName = WideString(use.font.family);
      font.fStyleName = WideString(use.font.style);
      if (resolved.IsAvailable()) {
        font.fStatus = PackageFontRecord::kOK;
        font.fTechnology = PackageGatherer::TechnologyCode(resolved.technology);
        font.fEmbeddingPermitted = resolved.embeddingPermitted;
        font.fFsType = resolved.fsType;
        font.fFullName = WideString(resolved.fullName.empty() ? "na" : resolved.fullName);
        font.fFile = LYFile(resolved.file);
        font.fFileFound = true;
        font.fDocumentInstalled = resolved.status == doc::FontStatus::DocumentInstalled;
      } else {
        // For a missing font fFile names the substitute, if there is one, and fFileFound is not
        // set. Code that copies fonts must therefore look at the status or at fFileFound, not just
        // at fFile.
        font.fStatus = PackageFontRecord::kMissing;
        font.fFullName = WideString("na");
        if (!resolved.substituteFile.empty()) {
          font.fFile = LYFile(resolved.substituteFile);
          font.fFallbackName = WideString(resolved.substituteFile.stem().string());
        }
      }
      font.fFontRef = FontObjectOf(use.font);
      const PageOf page = Page(use.firstPage);
      font.fFirstPage = page.fIndex;
      font.fFirstPageName = WideString(page.fName);
      font.fFirstUseText = FirstUseText(page, "", font.fStatus);
      // none_of is true for an empty list, so without the first test a font with no recorded
      // places would be marked as hidden.
      font.fHiddenOnly = !use.places.empty() && std::none_of(use.places.begin(), use.places.end(),
                                                             [](const doc::FontPlace& p) { return p.visible; });
      fFacts.fFonts.push_back(std::move(font));
    }
  }

  // A font embedded in a placed PDF or EPS file: one record per font and
  // state, however many files embed it; hidden only when every frame
  // placing it is.
  void AddEmbeddedFont(const doc::EmbeddedFont& embedded, const doc::Link& link, const PageOf& page, bool hidden) {
    // Incompleteness comes before the file format, so a partly embedded font gets kIncomplete
    // whether it sits in a PDF or an EPS file. Formats other than PDF count as EPS.
    const int32 status = !embedded.complete                    ? PackageFontRecord::kIncomplete
                         : link.format == doc::LinkFormat::PDF ? PackageFontRecord::kEmbeddedInPDF
                                                               : PackageFontRecord::kEmbeddedInEPS;
    // "Sample Sans" and "SAMPLE SANS" with the same status share a key. The same font embedded
    // completely in one file and incompletely in another gets two keys, and so two records.
    const std::string key = Lower(embedded.font.DisplayName()) + "\n" + std::to_string(status);
    if (auto it = fEmbeddedFonts.find(key); it != fEmbeddedFonts.end()) {
      PackageFontRecord& font = fFacts.fFonts[it->second];
      // The flag can only be cleared here, so the order of the frames does not matter: hidden,
      // visible, hidden ends as not hidden. The page and graphic name remain those of the first
      // frame.
      if (!hidden) font.fHiddenOnly = false;
      return;
    }
    PackageFontRecord font;
    font.fStatus = status;
    font.fRecordedName = WideString(embedded.font.DisplayName());
    font.fFamilyName = WideString(embedded.font.family);
    font.fStyleName = WideString(embedded.font.style);
    font.fFullName = WideString("na");
    font.fFontRef = UIDRef(fDB, kInvalidUID);
    font.fFirstPage = page.fIndex;
    font.fFirstPageName = WideString(page.fName);
    const std::string graphic = fs::path(link.path).filename().string();
    font.fGraphicName = WideString(graphic);
    // FirstUseText tells PDF from EPS by the status, and kIncomplete does not say which it is, so
    // the kind is worked out from the link's format again.
    font.fFirstUseText = FirstUseText(page, graphic,
                                      status == PackageFontRecord::kIncomplete
                                          ? (link.format == doc::LinkFormat::PDF ? PackageFontRecord::kEmbeddedInPDF
                                                                                 : PackageFontRecord::kEmbeddedInEPS)
                                          : status);
    font.fHiddenOnly = hidden;
    // Stored before the push_back, when the size is the index the record is about to get: with
    // four records present, that is 4. An index stays right as the list grows; it would break if
    // records were sorted or removed during gathering.
    fEmbeddedFonts.emplace(key, fFacts.fFonts.size());
    fFacts.fFonts.push_back(std::move(font));
  }

  // Embedded files have their own types for PDF and EPS (with AI), and the rest become
  // kEmbeddedImage, even text, sound or a placed document. Formats not named here are treated as
  // images.
  static int32 TypeOf(const doc::Link& link) {
    using F = doc::LinkFormat;
    switch (link.format) {
      case F::PDF:
        return link.embedded ? PackageLinkRecord::kEmbeddedPDF : PackageLinkRecord::kPDF;
      case F::EPS:
      case F::AI:
        return link.embedded ? PackageLinkRecord::kEmbeddedEPS : PackageLinkRecord::kEPS;
      case F::Text:
        return link.embedded ? PackageLinkRecord::kEmbeddedImage : PackageLinkRecord::kText;
      case F::LayoriaDocument:
        return link.embedded ? PackageLinkRecord::kEmbeddedImage : PackageLinkRecord::kLayoriaPage;
      case F::Video:
      case F::Audio:
      case F::Other:
        return link.embedded ? PackageLinkRecord::kEmbeddedImage : PackageLinkRecord::kOther;
      default:
        return link.embedded ? PackageLinkRecord::kEmbeddedImage : PackageLinkRecord::kImage;
    }
  }

  // The record of one placed file; |folder| is where its relative path starts.
  PackageLinkRecord MakeLink(const doc::Frame& frame, const doc::GraphicContent& graphic, const fs::path& folder,
                             const PageOf& page, bool hidden, bool secondary, doc::LinkState* stateOut) {
    const doc::Link& link = graphic.link;
    PackageLinkRecord record;
    record.fName = WideString(fs::path(link.path).filename().string());
    record.fType = TypeOf(link);
    record.fFormat = WideString(std::string(doc::NameOf(link.format)));
    record.fPage = page.fIndex;
    record.fPageName = WideString(page.fName);
    // The frame's id serves as the UID in fDB. A secondary link's frame belongs to another
    // document, where the same number would name an unrelated object, so it gets the invalid UID.
    record.fLinkRef = UIDRef(fDB, secondary ? kInvalidUID : static_cast<UID>(frame.id));
    record.fSecondary = secondary;
    record.fEmbedded = link.embedded;
    record.fLayerOverrides = link.layerOverrides;
    record.fOPI = link.opi;
    record.fFPO = link.fpo;
    record.fHiddenOnly = hidden;
    const doc::Layer* layer = fDocument.FindLayer(frame.layer);
    // FindLayer searches the main document. A secondary frame's layer name could match one there
    // by chance, so its lock is not taken over.
    record.fLockedLayer = !secondary && layer && layer->locked;
    // The slots of fTexts are fixed: 0 the location, 1 the size, 2 the colour space, 3 the layer.
    // The layer is filled in before the cloud branch so that its early return has it too.
    record.fTexts[3] = WideString("Layer: " + frame.layer);

    doc::LinkState state;
    // Returns before LinkResolver is called, so nothing is looked up on disk for a cloud path. An
    // embedded link takes the normal way whatever its path says.
    if (PackageGatherer::IsCloudPath(link.path) && !link.embedded) {
      record.fCloudAsset = true;
      record.fState = PackageLinkRecord::kNotChecked;
      record.fLocation = WideString(link.path);
      record.fTexts[0] = WideString(link.path);
      record.fTexts[1] = WideString("Size: NA");
      record.fTexts[2] = WideString("Color space: NA");
      if (stateOut) *stateOut = state;
      return record;
    }
    state = doc::LinkResolver::Resolve(link, folder);
    if (state.status == doc::LinkStatus::Missing && !link.embedded) {
      // A symbolic link that leads nowhere, or round in a loop, is there
      // but cannot be read.
      std::error_code ec;
      // symlink_status looks at the link itself, not at what it points to, so it still finds a
      // link whose target is gone. If the call fails, the state stays Missing.
      if (fs::is_symlink(fs::symlink_status(state.file, ec))) state.status = doc::LinkStatus::Inaccessible;
    }
    switch (state.status) {
      case doc::LinkStatus::Normal:
        // FPO shows up as a state just for a file that is in order; a changed or missing one
        // reports that instead, and record.fFPO keeps the mark either way.
        record.fState = link.fpo ? PackageLinkRecord::kFPO : PackageLinkRecord::kLinked;
        break;
      case doc::LinkStatus::Modified:
        record.fState = PackageLinkRecord::kOutOfDate;
        break;
      case doc::LinkStatus::Missing:
        record.fState = PackageLinkRecord::kMissing;
        break;
      case doc::LinkStatus::Inaccessible:
        record.fState = PackageLinkRecord::kInaccessible;
        break;
      case doc::LinkStatus::Embedded:
        record.fState = PackageLinkRecord::kLinked;
        break;
    }
    record.fPlacedTime = link.embedded ? LYTime() : ToLYTime(link.placedFileTime);
    if (state.fileTime) record.fFileTime = ToLYTime(*state.fileTime);
    if (!link.embedded) {
      // The resolver's path is preferred, and the link's own path is the fallback, so a missing
      // file still gets a location to show.
      const fs::path file = state.file.empty() ? link.Resolve(folder) : state.file;
      record.fFile = LYFile(file);
      // Tidies the path as text, without touching the disk: "/a/b/../c.tif" becomes "/a/c.tif".
      // fFile keeps the path as it was resolved.
      record.fLocation = WideString("file://" + file.lexically_normal().string());
      record.fTexts[0] = WideString(file.lexically_normal().string());
    } else {
      record.fTexts[0] = WideString("Embedded");
    }
    record.fTexts[1] = WideString(state.fileSize ? "Size: " + std::to_string(*state.fileSize) + " bytes" : "Size: NA");
    if (state.image && doc::IsImageFormat(link.format)) {
      const doc::ImageFacts& image = *state.image;
      record.fRGB = image.colorSpace == doc::ImageColorSpace::RGB;
      const doc::EffectiveResolution ppi = doc::LinkResolver::Effective(image, graphic, frame);
      // The two axes are rounded separately, so a picture stretched in one direction can read
      // "300x150"; 299.6 becomes 300.
      record.fTexts[2] = WideString("Color space: " + std::string(doc::NameOf(image.colorSpace)) +
                                    "; effective ppi: " + std::to_string(std::lround(ppi.x)) + "x" +
                                    std::to_string(std::lround(ppi.y)));
      // An assigned profile wins over one in the file. A missing profile is reported for RGB and
      // CMYK alone; other colour spaces leave fSecondState as it was.
      if (graphic.colorOverride)
        record.fSecondState = PackageLinkRecord::kProfileAssigned;
      else if (image.hasIccProfile)
        record.fSecondState = PackageLinkRecord::kProfileEmbedded;
      else if (image.colorSpace == doc::ImageColorSpace::RGB || image.colorSpace == doc::ImageColorSpace::CMYK)
        record.fSecondState = PackageLinkRecord::kProfileMissing;
    } else {
      record.fTexts[2] = WideString("Color space: NA");
    }
    // Hands out the state after the symbolic link correction, so GatherLinks decides with the same
    // status the record shows.
    if (stateOut) *stateOut = state;
    return record;
  }

  // The placed files of a placed Layoria document, as secondary links (not
  // followed further: a document that places itself is read once).
  void GatherSecondaryLinks(const fs::path& file, const PageOf& page, bool hidden) {
    doc::Document placed;
    try {
      placed = doc::DocumentFile::Load(file);
    } catch (const std::exception&) {
      return;  // not a document we can read: the primary link says enough
    }
    // Relative paths in the placed document start at its own folder, not at that of the main
    // document.
    const fs::path folder = placed.Folder();
    placed.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace&) {
      if (!frame.graphic) return;
      // The page and the hidden flag are those of the frame that places the document, since the
      // inner pages mean nothing to the reader of the main one. No state is asked for, because
      // nothing is followed from here.
      fFacts.fLinks.push_back(MakeLink(frame, *frame.graphic, folder, page, hidden, true, nullptr));
    });
  }

  void GatherLinks() {
    const fs::path folder = fDocument.Folder();
    fDocument.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
      const bool hidden = !fDocument.IsFrameVisible(frame);
      // Stands before the return for frames without a graphic, so hidden text frames count as
      // well. Hidden graphics still get their records, marked as hidden.
      if (hidden && (frame.graphic || frame.text)) fFacts.fHasHiddenItems = true;
      if (!frame.graphic) return;
      const PageOf page = Page(place.pageIndex);
      doc::LinkState state;
      fFacts.fLinks.push_back(MakeLink(frame, *frame.graphic, folder, page, hidden, false, &state));
      const doc::Link& link = frame.graphic->link;
      for (const doc::EmbeddedFont& font : link.fonts) AddEmbeddedFont(font, link, page, hidden);
      // The document is loaded from state.file, so it is followed only when the resolver found
      // that file; a modified one is still readable and counts.
      if (link.format == doc::LinkFormat::LayoriaDocument && !link.embedded &&
          (state.status == doc::LinkStatus::Normal || state.status == doc::LinkStatus::Modified))
        GatherSecondaryLinks(state.file, page, hidden);
    });
  }

  void GatherInks() {
    for (const doc::Ink& ink : fDocument.inks) {
      PackageInkRecord record;
      record.fName = WideString(ink.name);
      record.fAngle = ink.angle;
      record.fFrequency = ink.frequency;
      record.fProcess = ink.kind == doc::InkKind::Process;
      record.fAlias = WideString(ink.alias);
      // An ink with an alias is printed as another ink, and the flag lets a list show it as such.
      record.fDimmed = !ink.alias.empty();
      fFacts.fInks.push_back(std::move(record));
    }
    // Duplicates can be told only from the full list, so the count comes after the loop.
    fFacts.fDuplicateSpots = PackageFacts::CountDuplicateSpots(fFacts.fInks);
  }

  const doc::Document& fDocument;
  doc::FontManager& fFonts;
  IDataBase* fDB;
  doc::PageList fPages;
  PackageFacts fFacts;
  std::map<std::string, std::size_t> fEmbeddedFonts;  // key: lower-case name and status
};

}  // namespace

PackageFacts PackageGatherer::Gather(const doc::Document& document, doc::FontManager& fonts, IDataBase* db) {
  return Gathering(document, fonts, db).Run();
}

bool PackageGatherer::IsCloudPath(std::string_view path) {
  const auto scheme = path.find("://");
  // A path without "://", or one that begins with it, has no scheme and is treated as a file path.
  if (scheme == std::string_view::npos || scheme == 0) return false;
  for (std::size_t i = 0; i < scheme; ++i)
    if (!std::isalpha(static_cast<unsigned char>(path[i]))) return false;
  // Compared in lower case, so "FILE" is a local file too. Any other scheme made of letters alone
  // counts as a cloud path.
  return Lower(std::string(path.substr(0, scheme))) != "file";
}

WideString PackageGatherer::PrintSettingsText(const doc::PrintSettings& print) {
  const std::string printer = print.Text("printer");
  const std::string ppd = print.Text("ppd");
  // Output is "Separations" for exactly that stored value in lower case. A missing or different
  // value reads as "Composite", so settings with nothing stored give "Printer: none; PPD: none;
  // Output: Composite".
  const std::string output = print.Text("output", "composite") == "separations" ? "Separations" : "Composite";
  return WideString("Printer: " + (printer.empty() ? std::string("none") : printer) +
                    "; PPD: " + (ppd.empty() ? std::string("none") : ppd) + "; Output: " + output);
}

}  // namespace layoria::package
