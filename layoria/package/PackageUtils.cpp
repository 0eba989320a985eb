// IPackageUtils of kUtilsBoss: updating and repairing a document's links
// through ModifyDocumentCmd, so that each repair is one undo step.
#include <filesystem>
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/package/IPackageUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "layoria/package/MissingPlugIns.h"
#include "layoria/package/PackageImplIDs.h"

namespace layoria::package {
namespace {

namespace fs = std::filesystem;

// The placed file of frame |id| in |model|; null when there is none.
doc::Link* LinkOf(doc::Document& model, UID id) {
  // A frame without a graphic gives null, just like an unknown id, so callers need one test for
  // both.
  doc::Frame* frame = model.FindFrame(static_cast<std::uint32_t>(id));
  return frame && frame->graphic ? &frame->graphic->link : nullptr;
}
const doc::Link* LinkOf(const doc::Document& model, UID id) {
  const doc::Frame* frame = model.FindFrame(static_cast<std::uint32_t>(id));
  return frame && frame->graphic ? &frame->graphic->link : nullptr;
}

const doc::Document* ModelOf(const UIDRef& link) {
  doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
  IDataBase* db = link.GetDataBase();
  // The database is checked with IsOpen before GetModel is asked for its model.
  if (!workspace || !db || !workspace->IsOpen(db) || link.GetUID() == kInvalidUID) return nullptr;
  return workspace->GetModel(db);
}

class PackageUtils final : public CZmUnknown<IPackageUtils> {
 public:
  explicit PackageUtils(IZmUnknown* boss) : CZmUnknown<IPackageUtils>(boss) {}

  // The model serves only as a check that the document is open. The link is looked up again by id
  // inside the command, because the change must be made to the command's copy.
  bool UpdateLink(const UIDRef& link) override {
    const doc::Document* model = ModelOf(link);
    if (!model) return false;
    const UID id = link.GetUID();
    bool updated = false;
    const ErrorCode error = doc::ModifyDocumentCmd::Process(
        link.GetDataBase(), ZmString("kUpdateLinkCmd"), [&](doc::Document& copy, std::string*) {
          doc::Link* placed = LinkOf(copy, id);
          // Embedded links are refused before the resolver is called. The result is captured by
          // reference and so reaches the return statement below.
          updated = placed && !placed->embedded && doc::LinkResolver::Update(*placed, copy.Folder());
          return updated;
        });
    return error == kSuccess && updated;
  }

  WideString GetMissingPlugInsText(const IDataBase* document) const override {
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    const doc::Document* model = workspace && document && workspace->IsOpen(document) ? workspace->GetModel(document) : nullptr;
    if (!model) return WideString();
    std::vector<std::string> names;
    AddMissingPlugIns(*model, &names);
    std::string text;
    // The separator goes in front of each name but the first: "A" and "B" give "A, B".
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return WideString(text);
  }

  // Returns the number of links repaired, 1 or 0. Only a linked file that resolves as missing is
  // touched; embedded links and links that still resolve are left alone, and so is a document
  // without a file, which offers no folder to search.
  int32 RepairLink(const UIDRef& link) override {
    const doc::Document* model = ModelOf(link);
    if (!model || model->file.empty()) return 0;
    const doc::Link* placed = LinkOf(*model, link.GetUID());
    if (!placed || placed->embedded) return 0;
    if (doc::LinkResolver::Resolve(*placed, model->Folder()).status != doc::LinkStatus::Missing) return 0;
    const fs::path name = fs::path(placed->path).filename();
    if (name.empty()) return 0;
    // For a lost "/old/photo.png" this tries "photo.png" and then "Links/photo.png", both resolved
    // against the document's folder. The first one found decides: if its command fails, the second
    // is not tried.
    for (const fs::path& relative : {name, fs::path("Links") / name}) {
      doc::Link candidate = *placed;
      candidate.path = relative.generic_string();
      const doc::LinkState state = doc::LinkResolver::Resolve(candidate, model->Folder());
      // Modified is accepted as well as Normal, since the file found may differ from the one
      // recorded; the update below then brings the link up to date.
      if (state.status != doc::LinkStatus::Normal && state.status != doc::LinkStatus::Modified) continue;
      const UID id = link.GetUID();
      bool repaired = false;
      const ErrorCode error = doc::ModifyDocumentCmd::Process(
          link.GetDataBase(), ZmString("kRepairLinkCmd"), [&](doc::Document& copy, std::string*) {
            doc::Link* target = LinkOf(copy, id);
            if (!target) return false;
            // Worked on apart from the link in the copy, which is overwritten only after Update
            // has succeeded, so a failure leaves no half-changed link.
            doc::Link repairedLink = *target;
            repairedLink.path = candidate.path;
            repairedLink.format = doc::FormatForPath(candidate.path);
            if (!doc::LinkResolver::Update(repairedLink, copy.Folder())) return false;
            *target = repairedLink;
            repaired = true;
            return true;
          });
      // Both are needed: the callback must have replaced the link and the command itself must have
      // succeeded.
      return error == kSuccess && repaired ? 1 : 0;
    }
    return 0;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(PackageUtils, kPackageUtilsImpl);

}  // namespace layoria::package
