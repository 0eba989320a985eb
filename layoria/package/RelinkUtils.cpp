// IRelinkUtils of kUtilsBoss: the host's open dialog (kOpenFileDialogBoss)
// for each link, then the relink through ModifyDocumentCmd.
#include <filesystem>
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/core/IObjectModel.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ZmString.h"
#include "host/package/IRelinkUtils.h"
#include "host/ui/dialog/IOpenFileDialog.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "layoria/package/PackageImplIDs.h"

namespace layoria::package {
namespace {

namespace fs = std::filesystem;

// The path a link writes for |file|: relative to the document's folder when
// the file lies inside it, else absolute.
std::string LinkPathFor(const fs::path& file, const fs::path& folder) {
  if (!folder.empty()) {
    // Compares the paths as text only, without looking at the disk or following symbolic links.
    // For the folder /jobs/a, the file /jobs/a/links/x.tif gives "links/x.tif", while
    // /jobs/b/x.tif gives "../b/x.tif" and is therefore written as an absolute path.
    const fs::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
  }
  return file.lexically_normal().string();
}

class RelinkUtils final : public CZmUnknown<IRelinkUtils> {
 public:
  explicit RelinkUtils(IZmUnknown* boss) : CZmUnknown<IRelinkUtils>(boss) {}

  // Returns 1 when every link was relinked, which includes an empty list, and 0 as soon as one is
  // not. Each link is a command of its own, so those relinked before a cancelled dialog stay
  // relinked.
  int32 RelinkInteractively(const UIDList& links, int32, int32) override {
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    IDataBase* db = links.GetDataBase();
    if (!workspace || !db || !workspace->IsOpen(db)) return 0;
    for (int32 n = 0; n < links.Length(); ++n) {
      // Fetched again for each link, because the relink before it changed the document and older
      // model or frame pointers may no longer hold.
      const doc::Document* model = workspace->GetModel(db);
      const doc::Frame* frame = model ? model->FindFrame(static_cast<std::uint32_t>(links[n])) : nullptr;
      // A frame without a graphic, or with an embedded one, has no linked file to replace and ends
      // the run.
      if (!frame || !frame->graphic || frame->graphic->link.embedded) return 0;
      InterfacePtr<IOpenFileDialog> dialog(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
      SysFileList chosen;
      // The dialog opens with the link's present file as its proposal.
      const LYFile proposed(frame->graphic->link.Resolve(model->Folder()));
      if (!dialog || !dialog->DoDialog(&proposed, chosen, false, nullptr, nullptr) || chosen.empty()) return 0;
      if (!Relink(db, links[n], fs::path(chosen.front().GetPathUTF8()))) return 0;
    }
    return 1;
  }

 private:
  static bool Relink(IDataBase* db, UID id, const fs::path& file) {
    bool relinked = false;
    const ErrorCode error =
        doc::ModifyDocumentCmd::Process(db, ZmString("kRelinkCmd"), [&](doc::Document& copy, std::string*) {
          // The command works on a copy of the document, so the frame is looked up there by id
          // rather than taken from the model the caller read.
          doc::Frame* target = copy.FindFrame(static_cast<std::uint32_t>(id));
          if (!target || !target->graphic) return false;
          // Edited aside and put back only once Update has accepted the file, so a failure leaves
          // the frame's link as it was.
          doc::Link link = target->graphic->link;
          link.path = LinkPathFor(file, copy.Folder());
          // The new file may be of another kind than the old one, so the format has to follow the
          // path.
          link.format = doc::FormatForPath(link.path);
          if (!doc::LinkResolver::Update(link, copy.Folder())) return false;  // not a readable regular file
          target->graphic->link = link;
          relinked = true;
          return true;
        });
    // Both are needed: the callback must have reached its end and the command must have succeeded.
    return error == kSuccess && relinked;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(RelinkUtils, kRelinkUtilsImpl);

}  // namespace layoria::package
