// IDocumentPackageData of kDocumentPackageDataBoss: the package facts of one
// open document, gathered by PackageGatherer and kept, with the document's
// choices, in the run's PackageSession.
#include "host/core/CZmUnknown.h"
#include "host/core/ErrorUtils.h"
#include "host/core/IDataBase.h"
#include "host/core/InterfacePtr.h"
#include "host/core/UIDRef.h"
#include "host/doc/IDocument.h"
#include "host/package/IDocumentPackageData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/PackageGatherer.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/PackageSession.h"

namespace layoria::package {
namespace {

class DocumentPackageData final : public CZmUnknown<IDocumentPackageData> {
 public:
  explicit DocumentPackageData(IZmUnknown* boss) : CZmUnknown<IDocumentPackageData>(boss) {}

  bool SetDocument(IDocument* document) override {
    fDocument = nullptr;
    fDataBase = nullptr;
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    if (!workspace || !db || !workspace->IsOpen(db) || !workspace->GetModel(db)) return false;
    fDocument = document;
    fDataBase = db;
    return true;
  }
  IDocument* GetDocument() const override { return Model() ? fDocument : nullptr; }

  void GatherData() override {
    const doc::Document* model = Model();
    PackageSession* session = PackageSession::Current();
    if (!model || !session) {
      ErrorUtils::ZmSetGlobalErrorCode(kPackageGatherFailed);
      return;
    }
    PackageSession::Entry& entry = session->EntryOf(fDataBase);
    entry.fFacts = std::make_shared<const PackageFacts>(PackageGatherer::Gather(*model, session->Fonts(), fDataBase));
    const PackageCounts counts = entry.fFacts->Count(entry.fIncludeHidden);
    ErrorUtils::ZmSetGlobalErrorCode(counts.fFontStatus == 0 || counts.fLinkStatus == 0 ? kPackageGatherProblem
                                                                                        : kSuccess);
  }
  void RefreshData() override {
    if (!Facts()) GatherData();
  }
  void FinishData() override {
    if (PackageSession::Entry* entry = Entry()) entry->fFacts.reset();
  }
  bool IsDataAvailable() const override { return Facts() != nullptr; }
  bool IsReadyToPackage() const override {
    const doc::Document* model = Model();
    std::error_code ec;
    return model && !model->file.empty() && std::filesystem::is_regular_file(model->file, ec);
  }
  bool HasNoProblems() const override {
    const PackageFacts* facts = Facts();
    if (!facts) return false;
    const PackageCounts c = facts->Count(GetIncludeHiddenLayers());
    return c.fFontStatus != 0 && c.fLinkStatus != 0 && c.fColorStatus != 0;
  }

  bool GetIncludeHiddenLayers() const override { return Flag(&PackageSession::Entry::fIncludeHidden); }
  void SetIncludeHiddenLayers(bool include) override { SetFlag(&PackageSession::Entry::fIncludeHidden, include); }
  bool CanShowHiddenData() const override {
    const PackageFacts* facts = Facts();
    return facts && facts->fHasHiddenItems;
  }
  bool GetShowFontProblemsOnly() const override { return Flag(&PackageSession::Entry::fFontProblemsOnly); }
  void SetShowFontProblemsOnly(bool only) override { SetFlag(&PackageSession::Entry::fFontProblemsOnly, only); }
  bool GetShowLinkProblemsOnly() const override { return Flag(&PackageSession::Entry::fLinkProblemsOnly); }
  void SetShowLinkProblemsOnly(bool only) override { SetFlag(&PackageSession::Entry::fLinkProblemsOnly, only); }

  void GetFontCounts(int16& status, int32& used, int32& missing, int32& embedded, int32& incomplete,
                     int32& protectedFonts, int32& documentInstalled) const override {
    const PackageCounts c = Counts();
    status = c.fFontStatus;
    used = c.fFontsUsed;
    missing = c.fFontsMissing;
    embedded = c.fFontsEmbedded;
    incomplete = c.fFontsIncomplete;
    protectedFonts = c.fFontsProtected;
    documentInstalled = c.fFontsDocumentInstalled;
  }
  void GetLinkCounts(int16& status, int32& found, int32& missing, int32& outOfDate, int32& fpo, int32& inaccessible,
                     int32& embeddedImages, int32& rgbImages, int32& opiLinks, int32& layerOverrides,
                     int32& cloudTextAssets) const override {
    const PackageCounts c = Counts();
    status = c.fLinkStatus;
    found = c.fLinksFound;
    missing = c.fLinksMissing;
    outOfDate = c.fLinksOutOfDate;
    fpo = c.fLinksFPO;
    inaccessible = c.fLinksInaccessible;
    embeddedImages = c.fEmbeddedImages;
    rgbImages = c.fRGBImages;
    opiLinks = c.fOPILinks;
    layerOverrides = c.fLayerOverrides;
    cloudTextAssets = c.fCloudTextAssets;
  }
  void GetColorCounts(int16& status, int32& processInks, int32& spotInks, int32& duplicateSpots,
                      int32& missingProfiles) const override {
    const PackageCounts c = Counts();
    status = c.fColorStatus;
    processInks = c.fProcessInks;
    spotInks = c.fSpotInks;
    duplicateSpots = c.fDuplicateSpots;
    missingProfiles = c.fMissingProfiles;
  }
  int16 GetInksStatus() const override { return Counts().fInksStatus; }

  bool GetFontList(std::vector<PackageFontRecord>& out) const override {
    return List(out,
                [this](const PackageFacts& f) { return f.Fonts(GetIncludeHiddenLayers(), GetShowFontProblemsOnly()); });
  }
  bool GetLinkList(std::vector<PackageLinkRecord>& out) const override {
    return List(out,
                [this](const PackageFacts& f) { return f.Links(GetIncludeHiddenLayers(), GetShowLinkProblemsOnly()); });
  }
  bool GetInkList(std::vector<PackageInkRecord>& out) const override {
    return List(out, [](const PackageFacts& f) { return f.fInks; });
  }

  WideString GetPrintSettingsText() const override {
    const doc::Document* model = Model();
    return model ? PackageGatherer::PrintSettingsText(model->print) : WideString();
  }
  std::vector<PluginID> GetPlugInIDs() const override {
    std::vector<PluginID> ids;
    if (const doc::Document* model = Model())
      for (const doc::PluginData& plugIn : model->plugins) ids.push_back(plugIn.id);
    return ids;
  }

 private:
  const doc::Document* Model() const {
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    if (!workspace || !fDataBase || !workspace->IsOpen(fDataBase)) return nullptr;
    return workspace->GetModel(fDataBase);
  }
  PackageSession::Entry* Entry() const {
    PackageSession* session = PackageSession::Current();
    return session && Model() ? &session->EntryOf(fDataBase) : nullptr;
  }
  const PackageFacts* Facts() const {
    PackageSession::Entry* entry = Entry();
    return entry ? entry->fFacts.get() : nullptr;
  }
  template <class Record, class Select>
  bool List(std::vector<Record>& out, Select select) const {
    out.clear();
    const PackageFacts* facts = Facts();
    if (!facts) return false;
    out = select(*facts);
    return true;
  }
  PackageCounts Counts() const {
    const PackageFacts* facts = Facts();
    return facts ? facts->Count(GetIncludeHiddenLayers()) : PackageCounts{};
  }
  bool Flag(bool PackageSession::Entry::*flag) const {
    PackageSession::Entry* entry = Entry();
    return entry && entry->*flag;
  }
  void SetFlag(bool PackageSession::Entry::*flag, bool value) {
    if (PackageSession::Entry* entry = Entry()) entry->*flag = value;
  }

  // Not counted: the document may close while this object lives; every use
  // asks the workspace whether its database is still open.
  IDocument* fDocument = nullptr;
  IDataBase* fDataBase = nullptr;
};

}  // namespace

LAYORIA_REGISTER_IMPL(DocumentPackageData, kDocumentPackageDataImpl);

}  // namespace layoria::package
