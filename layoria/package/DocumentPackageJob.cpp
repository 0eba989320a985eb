// IDocumentPackageJob of kDocumentPackageJobBoss: one packaging run of an
// open document. The options start from the package preferences; Run
// gathers the document's package facts again (the files may have changed
// since the dialog showed them) and has PackageBuilder write the package.
#include "host/core/CZmUnknown.h"
#include "host/core/IApplication.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/core/UIDRef.h"
#include "host/doc/IDocument.h"
#include "host/package/IDocumentPackageJob.h"
#include "host/package/IPackagePreferences.h"
#include "host/package/IPDFPresetPrefs.h"
#include "host/package/IPlugInQuery.h"
#include "host/package/IPrintingInstructions.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/PackageBuilder.h"
#include "layoria/package/PackageGatherer.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/PackageSession.h"
#include "layoria/package/PdfPresets.h"

namespace layoria::package {
namespace {

template <class T>
InterfacePtr<T> OnApplication() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
  return InterfacePtr<T>(app ? static_cast<T*>(app->QueryInterface(T::kDefaultIID)) : nullptr);
}

class DocumentPackageJob final : public CZmUnknown<IDocumentPackageJob> {
 public:
  explicit DocumentPackageJob(IZmUnknown* boss) : CZmUnknown<IDocumentPackageJob>(boss) {
    if (InterfacePtr<IPackagePreferences> prefs = OnApplication<IPackagePreferences>()) {
      fOptions.fCopyFonts = prefs->GetOption(IPackagePreferences::kCopyFonts);
      fOptions.fCopyLinkedGraphics = prefs->GetOption(IPackagePreferences::kCopyLinkedGraphics);
      fOptions.fUpdateGraphicLinks = prefs->GetOption(IPackagePreferences::kUpdateGraphicLinks);
      fOptions.fIncludeHiddenLayers = prefs->GetOption(IPackagePreferences::kIncludeHiddenLayers);
      fOptions.fCreateLYML = prefs->GetOption(IPackagePreferences::kCreateLYML);
      fOptions.fCreatePDF = prefs->GetOption(IPackagePreferences::kCreatePDF);
    }
  }

  bool SetDocument(IDocument* document) override {
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    const bool open = workspace && db && workspace->IsOpen(db) && workspace->GetModel(db);
    fDocument = open ? document : nullptr;
    fDataBase = open ? db : nullptr;
    return open;
  }
  IDocument* GetDocument() const override { return Model() ? fDocument : nullptr; }

  bool GetCopyFonts() const override { return fOptions.fCopyFonts; }
  void SetCopyFonts(bool v) override { fOptions.fCopyFonts = v; }
  bool GetCopyLinkedGraphics() const override { return fOptions.fCopyLinkedGraphics; }
  void SetCopyLinkedGraphics(bool v) override { fOptions.fCopyLinkedGraphics = v; }
  bool GetUpdateGraphicLinks() const override { return fOptions.fUpdateGraphicLinks; }
  void SetUpdateGraphicLinks(bool v) override { fOptions.fUpdateGraphicLinks = v; }
  bool GetIncludeHiddenLayers() const override { return fOptions.fIncludeHiddenLayers; }
  void SetIncludeHiddenLayers(bool v) override { fOptions.fIncludeHiddenLayers = v; }
  bool GetViewReport() const override { return fOptions.fViewReport; }
  void SetViewReport(bool v) override { fOptions.fViewReport = v; }
  bool GetCreateLYML() const override { return fOptions.fCreateLYML; }
  void SetCreateLYML(bool v) override { fOptions.fCreateLYML = v; }
  bool GetCreatePDF() const override { return fOptions.fCreatePDF; }
  void SetCreatePDF(bool v) override { fOptions.fCreatePDF = v; }
  bool GetHyphenationExceptions() const override { return fOptions.fHyphenationExceptions; }
  void SetHyphenationExceptions(bool v) override { fOptions.fHyphenationExceptions = v; }

  void SetPackageFolder(const LYFile& folder) override { fFolder = folder; }
  LYFile GetPackageFolder() const override { return fFolder; }

  int32 Run() override {
    fOutcome = PackageBuilder::Outcome();
    const doc::Document* model = Model();
    if (!model) return Finish(IPackageJob::kCannotCopyDocument, "no open document to package");
    if (fFolder.GetPathUTF8().empty()) return Finish(IPackageJob::kCannotCreateFolders, "no package folder");

    PackageSession* session = PackageSession::Current();
    doc::FontManager localFonts;
    const PackageFacts facts = PackageGatherer::Gather(*model, session ? session->Fonts() : localFonts, fDataBase);

    PackageBuilder::Input input;
    input.fDocument = model;
    input.fFacts = &facts;
    input.fOptions = fOptions;
    input.fOptions.fPdf = PdfPresets::Find(RememberedPreset()).fOptions;
    input.fMissingPlugIns = MissingPlugIns(*model);
    InterfacePtr<IPackagePreferences> prefs = OnApplication<IPackagePreferences>();
    InterfacePtr<IPrintingInstructions> instructions = OnApplication<IPrintingInstructions>();
    if (prefs && prefs->GetCreatePrintingInstructions() && instructions)
      for (int32 field = 0; field < IPrintingInstructions::kFieldCount; ++field)
        input.fInstructions.push_back(instructions->GetField(field).GetUTF8String());
    fOutcome = PackageBuilder::Build(input, fFolder.GetFileSystemPath());
    fResult = fOutcome.fCode;
    return fResult;
  }
  int32 GetLastRunResult() const override { return fResult; }
  WideString GetLastRunDetail() const override { return WideString(fOutcome.fDetail); }

  // The host shows the report of a package (layoria package prints its
  // path when the view-report option is on); nothing is left to do here.
  bool AfterReport() override { return fResult == kSuccess || fResult == kPDFAlerts; }

 private:
  const doc::Document* Model() const {
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    if (!workspace || !fDataBase || !workspace->IsOpen(fDataBase)) return nullptr;
    return workspace->GetModel(fDataBase);
  }

  int32 Finish(int32 code, std::string detail) {
    fOutcome.fCode = code;
    fOutcome.fDetail = std::move(detail);
    fResult = code;
    return code;
  }

  // The PDF preset chosen last (in the package dialog), by name.
  static std::string RememberedPreset() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IPDFPresetPrefs> prefs(
        session ? static_cast<IPDFPresetPrefs*>(session->QueryInterface(IID_IPDFPRESETPREFS)) : nullptr);
    return prefs ? prefs->GetPresetName().GetUTF8String() : std::string();
  }

  static std::vector<std::string> MissingPlugIns(const doc::Document& model) {
    std::vector<std::string> missing;
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IPlugInQuery> query(session ? static_cast<IPlugInQuery*>(session->QueryInterface(IID_IPLUGINQUERY))
                                             : nullptr);
    if (!query) return missing;
    for (const doc::PluginData& plugIn : model.plugins)
      if (!query->IsPlugInLoaded(plugIn.id)) missing.push_back(plugIn.name.empty() ? std::to_string(plugIn.id) : plugIn.name);
    return missing;
  }

  IDocument* fDocument = nullptr;  // not counted: every use asks whether it is still open
  IDataBase* fDataBase = nullptr;
  PackageOptions fOptions;
  LYFile fFolder;
  PackageBuilder::Outcome fOutcome;
  int32 fResult = -1;
};

}  // namespace

LAYORIA_REGISTER_IMPL(DocumentPackageJob, kDocumentPackageJobImpl);

}  // namespace layoria::package
