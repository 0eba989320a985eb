// IDocument of kDocBoss: the document's name, file and unsaved changes, as
// the workspace keeps them for the boss's database.
#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/doc/IDocument.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::doc {
namespace {

// Answers for one document by looking up the current workspace on each call and passing it this
// boss's database as the key. The object caches nothing, so a rename or a save shows at the next
// call. Without a workspace or a record for the database, the getters that depend on them return
// empty or false and the setters do nothing.
class DocumentImpl final : public CZmUnknown<IDocument> {
public:
  explicit DocumentImpl(IZmUnknown* boss) : CZmUnknown<IDocument>(boss) {}

  WideString GetName() const override {
    const Document* model = Model();
    return model ? WideString(model->name) : WideString();
  }
  void SetName(const WideString& name) override {
    // The rename goes through the workspace because the database carries the name as well and
    // observers have to be told; writing to the model alone would leave both behind.
    if (DocumentWorkspace* workspace = DocumentWorkspace::Current())
      workspace->SetName(::GetDataBase(this), name.GetUTF8String());
  }
  LYFile GetFile() const override {
    const Document* model = Model();
    return model && !model->file.empty() ? LYFile(model->file) : LYFile();
  }
  bool HasFile() const override {
    const Document* model = Model();
    return model && !model->file.empty();
  }
  bool IsReadOnly() const override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace && workspace->IsReadOnly(::GetDataBase(this));
  }
  bool IsModified() const override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    // True if either the database or the model is flagged as changed.
    return workspace && workspace->IsModified(::GetDataBase(this));
  }
  void SetModified(bool modified) override {
    if (DocumentWorkspace* workspace = DocumentWorkspace::Current())
      workspace->SetModified(::GetDataBase(this), modified);
  }
  UIDRef GetDocWorkSpace() const override { return ::GetUIDRef(this); }

private:
  const Document* Model() const {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace ? workspace->GetModel(::GetDataBase(this)) : nullptr;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(DocumentImpl, kDocumentImpl);

}  // namespace layoria::doc
