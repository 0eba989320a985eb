#include "layoria/doc/objects/ModifyDocumentCmd.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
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

// Every frame list of a model: the pages' in page order, then the masters'.
std::vector<std::vector<Frame>*> FrameListsOf(Document& model) {
  std::vector<std::vector<Frame>*> lists;
  lists.reserve(model.pages.size() + model.masters.size());
  for (Page& page : model.pages) lists.push_back(&page.frames);
  for (MasterPage& master : model.masters) lists.push_back(&master.frames);
  return lists;
}

// Whether the two models are the same outside their frames. The frames are
// moved out while the rest compares, so that a field added to the model
// later counts without being named here, and put back before returning.
bool SameOutsideFrames(Document& a, Document& b) {
  const std::vector<std::vector<Frame>*> listsA = FrameListsOf(a), listsB = FrameListsOf(b);
  std::vector<std::vector<Frame>> keptA(listsA.size()), keptB(listsB.size());
  for (std::size_t i = 0; i < listsA.size(); ++i) keptA[i].swap(*listsA[i]);
  for (std::size_t i = 0; i < listsB.size(); ++i) keptB[i].swap(*listsB[i]);
  const bool same = a == b;
  for (std::size_t i = 0; i < listsA.size(); ++i) keptA[i].swap(*listsA[i]);
  for (std::size_t i = 0; i < listsB.size(); ++i) keptB[i].swap(*listsB[i]);
  return same;
}

// The frames of one page or master that differ between |a| and |b|, by ID:
// added, removed, changed, and, when the frames both hold are in another
// order, every frame both hold (their stacking order changed).
void AddChangedFrames(const std::vector<Frame>& a, const std::vector<Frame>& b, std::vector<uint32>* ids) {
  const bool sameIDs = a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                          [](const Frame& x, const Frame& y) { return x.id == y.id; });
  if (sameIDs) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!(a[i] == b[i])) ids->push_back(a[i].id);
    return;
  }
  std::unordered_map<uint32, const Frame*> inA;
  inA.reserve(a.size());
  for (const Frame& frame : a) inA.emplace(frame.id, &frame);
  std::unordered_set<uint32> inB;
  inB.reserve(b.size());
  for (const Frame& frame : b) inB.insert(frame.id);
  std::vector<uint32> commonA, commonB;
  for (const Frame& frame : a)
    if (inB.count(frame.id))
      commonA.push_back(frame.id);
    else
      ids->push_back(frame.id);
  for (const Frame& frame : b) {
    auto it = inA.find(frame.id);
    if (it == inA.end()) {
      ids->push_back(frame.id);
      continue;
    }
    commonB.push_back(frame.id);
    if (!(*it->second == frame)) ids->push_back(frame.id);
  }
  if (commonA != commonB) ids->insert(ids->end(), commonA.begin(), commonA.end());
}

// The IDs of the frames an edit from |a| to |b| added, removed or changed
// (a frame moved to another page or master counts once), sorted; none when
// the edit changed anything outside frames. The two lists of each page or
// master compare once, as the models would; only lists that differ are
// looked at frame by frame.
std::optional<std::vector<uint32>> ChangedFrames(Document& a, Document& b) {
  if (!SameOutsideFrames(a, b)) return std::nullopt;
  const std::vector<std::vector<Frame>*> listsA = FrameListsOf(a), listsB = FrameListsOf(b);
  std::vector<uint32> ids;
  for (std::size_t i = 0; i < listsA.size(); ++i)
    if (!(*listsA[i] == *listsB[i])) AddChangedFrames(*listsA[i], *listsB[i], &ids);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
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
  auto changed = std::make_unique<Document>(*model);
  if (!fChange(*changed, &fError)) {
    if (fError.empty()) fError = "the change could not be made";
    return kFailure;
  }
  if (changed->preflightProfiles != model->preflightProfiles || changed->preflightOptions != model->preflightOptions)
    ZmAssertFail("ModifyDocumentCmd: the preflight block is the preflight engine's; its change is not made");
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
  // The same frames whichever way the edit goes: undo and redo tell the same.
  fFrames = ChangedFrames(*model, *changed);
  if (fFrames && fFrames->empty()) {
    // Nothing to undo, nothing to tell.
    SetUndoability(Undoability::kNotUndoable);
    return kSuccess;
  }
  const std::vector<std::string> namesBefore = PageNamesOf(*model);
  const std::vector<std::string> namesAfter = PageNamesOf(*changed);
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
  if (!fChanged) return;
  if (IDataBase* db = AliveDocument())
    DocumentWorkspace::Current()->AnnounceContentChanged(db, fPagesChanged, fPageNamesChanged,
                                                         fFrames ? &*fFrames : nullptr);
}

}  // namespace layoria::doc
