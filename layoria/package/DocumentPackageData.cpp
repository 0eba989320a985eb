// IDocumentPackageData of kDocumentPackageDataBoss: the package facts of one
// open document, gathered by PackageGatherer and kept, with the document's
// choices, in the run's PackageSession.
#include <filesystem>

#include "host/core/IDataBase.h"
#include "host/core/UIDRef.h"
#include "host/doc/IDocument.h"
#include "host/package/IDocumentPackageData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/PackageDataBase.h"
#include "layoria/package/PackageGatherer.h"
#include "layoria/package/PackageImplIDs.h"

namespace layoria::package {
namespace {

// Plugs one open document into PackageDataBase through the overrides Owner and Gather. SetDocument
// must have succeeded before the other calls have anything to tell. From then on each of them goes
// through Model, so once the document closes they answer with null, false or empty values.
class DocumentPackageData final : public PackageDataBase<IDocumentPackageData> {
 public:
  explicit DocumentPackageData(IZmUnknown* boss) : PackageDataBase<IDocumentPackageData>(boss) {}

  bool SetDocument(IDocument* document) override {
    // Cleared before the checks, so a call that fails also drops the document set earlier.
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

  bool IsReadyToPackage() const override {
    const doc::Document* model = Model();
    std::error_code ec;
    // A document without a file was not saved yet, and a saved one may have lost its file since,
    // so both are tested. The error_code overload makes a failed query answer false instead of
    // throwing.
    return model && !model->file.empty() && std::filesystem::is_regular_file(model->file, ec);
  }

  WideString GetPrintSettingsText() const override {
    const doc::Document* model = Model();
    return model ? PackageGatherer::PrintSettingsText(model->print) : WideString();
  }
  // The ids keep the model's order, and repeated ones stay in.
  std::vector<PluginID> GetPlugInIDs() const override {
    std::vector<PluginID> ids;
    if (const doc::Document* model = Model())
      for (const doc::PluginData& plugIn : model->plugins) ids.push_back(plugIn.id);
    return ids;
  }

 protected:
  const IDataBase* Owner() const override { return Model() ? fDataBase : nullptr; }
  // When the document has closed, facts is left as it was and false is returned. The last
  // parameter is not written in either case.
  bool Gather(PackageSession& session, PackageFacts* facts, bool*) override {
    const doc::Document* model = Model();
    if (!model) return false;
    *facts = PackageGatherer::Gather(*model, session.Fonts(), fDataBase);
    return true;
  }

 private:
  const doc::Document* Model() const {
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    // IsOpen is asked before GetModel, so the stored pointer serves to fetch a model only while
    // the workspace counts the database as open.
    if (!workspace || !fDataBase || !workspace->IsOpen(fDataBase)) return nullptr;
    return workspace->GetModel(fDataBase);
  }

  // Not counted: the document may close while this object lives; every use
  // asks the workspace whether its database is still open.
  IDocument* fDocument = nullptr;
  // Set and cleared together with fDocument. Model tests this pointer, and GetDocument hands out
  // fDocument only on its answer.
  IDataBase* fDataBase = nullptr;
};

}  // namespace

LAYORIA_REGISTER_IMPL(DocumentPackageData, kDocumentPackageDataImpl);

}  // namespace layoria::package
