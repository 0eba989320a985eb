// IDocumentPackageJob of kDocumentPackageJobBoss: one packaging run of an
// open document. Run gathers the document's package facts again (the
// files may have changed since the dialog showed them) and has
// PackageBuilder write the package.
#include "host/core/UIDRef.h"
#include "host/doc/IDocument.h"
#include "host/package/IDocumentPackageJob.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/PackageGatherer.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/PackageJobBase.h"
#include "layoria/package/PackageSession.h"

namespace layoria::package {
namespace {

class DocumentPackageJob final : public PackageJobBase<IDocumentPackageJob> {
 public:
  explicit DocumentPackageJob(IZmUnknown* boss) : PackageJobBase<IDocumentPackageJob>(boss) {}

  bool SetDocument(IDocument* document) override {
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    const bool open = workspace && db && workspace->IsOpen(db) && workspace->GetModel(db);
    fDocument = open ? document : nullptr;
    fDataBase = open ? db : nullptr;
    return open;
  }
  IDocument* GetDocument() const override { return Model() ? fDocument : nullptr; }

  int32 Run() override {
    const doc::Document* model = Model();
    if (!model) return Finish(IPackageJob::kCannotCopyDocument, "no open document to package");
    if (fFolder.GetPathUTF8().empty()) return Finish(IPackageJob::kCannotCreateFolders, "no package folder");

    PackageSession* session = PackageSession::Current();
    doc::FontManager localFonts;
    const PackageFacts facts = PackageGatherer::Gather(*model, session ? session->Fonts() : localFonts, fDataBase);
    PackageBuilder::Input input;
    input.fDocuments = {model};
    input.fFacts = &facts;
    return Build(std::move(input)).fCode;
  }

 private:
  const doc::Document* Model() const {
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    if (!workspace || !fDataBase || !workspace->IsOpen(fDataBase)) return nullptr;
    return workspace->GetModel(fDataBase);
  }

  IDocument* fDocument = nullptr;  // not counted: every use asks whether it is still open
  IDataBase* fDataBase = nullptr;
};

}  // namespace

LAYORIA_REGISTER_IMPL(DocumentPackageJob, kDocumentPackageJobImpl);

}  // namespace layoria::package
