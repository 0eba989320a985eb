/*
 * Runs a caller's function on a copy of a document's model, checks the copy and exchanges it with
 * the live model. Process builds the command, Set gives it its target, and Do makes the change.
 * Undo and redo repeat the same exchange without running the function again, so fOther holds
 * whichever state is not in the model. DoNotify announces the result from flags that Do worked
 * out.
 */
#include "layoria/doc/objects/ModifyDocumentCmd.h"

#include <utility>
#include <vector>

#include "host/core/CmdUtils.h"
#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/DocIDs.h"
#include "layoria/core/DataBase.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/DocumentChecker.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/PageList.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::doc {

LAYORIA_REGISTER_IMPL(ModifyDocumentCmd, kModifyDocumentCmdImpl);

namespace {
// Names in page order, so that comparing two lists shows both a changed count and a changed name
// at any position.
std::vector<std::string> PageNamesOf(const Document& model) {
  PageList pages(model);
  std::vector<std::string> names;
  for (int i = 0; i < pages.Count(); ++i) names.push_back(pages.Name(i));
  return names;
}

// What the command never changes: the engine's preflight block, and the
// document's identity (name, file, unsaved-changes flag).
void KeepOwnParts(Document& into, Document& from) {
  std::swap(into.preflightProfiles, from.preflightProfiles);
  std::swap(into.preflightOptions, from.preflightOptions);
  std::swap(into.name, from.name);
  std::swap(into.file, from.file);
  std::swap(into.modified, from.modified);
}
}  // namespace

// The error text is copied out after processing, so on success |error| is overwritten with an
// empty string.
ErrorCode ModifyDocumentCmd::Process(IDataBase* document, const ZmString& name, Change change, std::string* error) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kModifyDocumentCmdBoss));
  auto* modify = dynamic_cast<ModifyDocumentCmd*>(command.get());
  if (!modify) {
    ZmAssertFail("ModifyDocumentCmd::Process: kModifyDocumentCmdBoss is not defined");
    if (error) *error = "the modify-document command is not defined";
    return kFailure;
  }
  modify->SetName(name);
  modify->Set(document, std::move(change));
  ErrorCode result = CmdUtils::ProcessCommand(command.get());
  if (error) *error = modify->GetError();
  return result;
}

ModifyDocumentCmd::ModifyDocumentCmd(IZmUnknown* boss) : Command(boss) {}
ModifyDocumentCmd::~ModifyDocumentCmd() = default;

// Keeps the serial instead of the pointer, which could dangle once the document closes. A null or
// foreign database gives serial 0.
void ModifyDocumentCmd::Set(IDataBase* document, Change change) {
  DataBase* db = DataBase::From(document);
  fSerial = db ? db->GetSerial() : 0;
  fChange = std::move(change);
  SetTargetDataBase(document);
  if (document) SetItemList(UIDList(document, document->GetRootUID()));
}

// Do, Undo and DoNotify each ask again, since the document may have closed in between.
IDataBase* ModifyDocumentCmd::AliveDocument() const {
  DataBase* db = DataBase::FromSerial(fSerial);
  DocumentWorkspace* workspace = DocumentWorkspace::Current();
  return db && workspace && workspace->IsOpen(db) ? db : nullptr;
}

ErrorCode ModifyDocumentCmd::Do() {
  fError.clear();
  fChanged = false;
  IDataBase* db = AliveDocument();
  Document* model = db ? DocumentWorkspace::Current()->GetModel(db) : nullptr;
  if (!model) {
    fError = "the document is not open";
    return kDocNotOpenError;
  }
  if (!fChange) {
    fError = "no change to make";
    return kInvalidParameterError;
  }
  // The function works on a copy, so failing halfway leaves the live model untouched.
  auto changed = std::make_unique<Document>(*model);
  if (!fChange(*changed, &fError)) {
    if (fError.empty()) fError = "the change could not be made";
    return kFailure;
  }
  if (changed->preflightProfiles != model->preflightProfiles || changed->preflightOptions != model->preflightOptions)
    ZmAssertFail("ModifyDocumentCmd: the preflight block is the preflight engine's; its change is not made");
  // Put back before the comparison below, so that a function which only set these fields counts as
  // having changed nothing.
  changed->preflightProfiles = model->preflightProfiles;
  changed->preflightOptions = model->preflightOptions;
  changed->name = model->name;
  changed->file = model->file;
  changed->modified = model->modified;
  try {
    // A change that leaves the document inconsistent (a frame on a layer
    // that is gone) is refused, as a file like it would be.
    DocumentChecker::Check(*changed, model->file.empty() ? model->name : model->file.string());
  } catch (const DocumentFileError& e) {
    fError = e.what();
    return kFormatError;
  }
  if (*changed == *model) {
    // Nothing to undo, nothing to tell.
    SetUndoability(Undoability::kNotUndoable);
    return kSuccess;
  }
  // Both lists are taken before Swap, while |model| still holds the old state.
  const std::vector<std::string> namesBefore = PageNamesOf(*model);
  const std::vector<std::string> namesAfter = PageNamesOf(*changed);
  // At most one flag is set: going from 3 pages to 4 sets fPagesChanged alone, and renaming one of
  // 3 pages sets fPageNamesChanged alone. Both hold equally for undo, as neither depends on
  // direction.
  fPagesChanged = namesBefore.size() != namesAfter.size();
  fPageNamesChanged = !fPagesChanged && namesBefore != namesAfter;
  fOther = std::move(changed);
  Swap(db);
  fChanged = true;
  return kSuccess;
}

void ModifyDocumentCmd::Swap(IDataBase* db) {
  Document* model = DocumentWorkspace::Current()->GetModel(db);
  // Exchanges contents, not pointers, so the Document the workspace owns keeps its address.
  std::swap(*model, *fOther);
  KeepOwnParts(*model, *fOther);
  DocumentWorkspace::Current()->NoteModelChanged(db);
}

// Succeeds without doing anything when the document has closed or no earlier state is held.
ErrorCode ModifyDocumentCmd::Undo() {
  if (IDataBase* db = AliveDocument(); db && fOther) Swap(db);
  return kSuccess;
}

ErrorCode ModifyDocumentCmd::Redo() { return Undo(); }

void ModifyDocumentCmd::DoNotify() {
  // Set only once Do has put a change in place, so a refused or empty change is not announced.
  if (!fChanged) return;
  if (IDataBase* db = AliveDocument())
    DocumentWorkspace::Current()->AnnounceContentChanged(db, fPagesChanged, fPageNamesChanged);
}

}  // namespace layoria::doc
