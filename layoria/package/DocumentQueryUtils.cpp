// The utilities that answer questions about an open document's model for
// the package dialog: ISpreadUtils, IColorManagementUtils,
// ILinkResourceUtils, IURIUtils and IMissingLinkUtils.
#include <algorithm>

#include "host/core/CZmUnknown.h"
#include "host/doc/IDocument.h"
#include "host/package/IColorManagementUtils.h"
#include "host/package/ILinkResourceUtils.h"
#include "host/package/IMissingLinkUtils.h"
#include "host/package/ISpreadUtils.h"
#include "host/package/IURIUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/PackageGatherer.h"
#include "layoria/package/PackageImplIDs.h"

namespace layoria::package {
namespace {

// Null for a null document or when no workspace is running; the static lookup is not reached in
// either case.
const doc::Document* ModelOf(const IDocument* document) {
  return document && doc::DocumentWorkspace::Current() ? doc::DocumentWorkspace::ModelOf(document) : nullptr;
}

// Serves the callers that hold a UIDRef. It asks IsOpen itself, so a closed document gives null
// here.
const doc::Document* ModelOf(const IDataBase* db) {
  doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
  return workspace && db && workspace->IsOpen(db) ? workspace->GetModel(db) : nullptr;
}

// A link goes by the UID of the frame that holds its graphic: the frame is found first, then the
// link is read out of the graphic. The result is null when the document is not open, the UID is
// kInvalidUID, no frame has it, or the frame has no graphic. The pointer leads into the model, so
// use it at once and do not keep it.
const doc::Link* LinkOf(const UIDRef& link) {
  const doc::Document* model = ModelOf(link.GetDataBase());
  if (!model || link.GetUID() == kInvalidUID) return nullptr;
  const doc::Frame* frame = model->FindFrame(static_cast<std::uint32_t>(link.GetUID()));
  return frame && frame->graphic ? &frame->graphic->link : nullptr;
}

class SpreadUtils final : public CZmUnknown<ISpreadUtils> {
 public:
  explicit SpreadUtils(IZmUnknown* boss) : CZmUnknown<ISpreadUtils>(boss) {}
  // Spreads that are hidden, shown and hidden count as 2. A document that is not open gives 0, the
  // same as one with no hidden spread.
  int32 CountHiddenSpreads(const IDocument* document) const override {
    const doc::Document* model = ModelOf(document);
    if (!model) return 0;
    return static_cast<int32>(
        std::count_if(model->spreads.begin(), model->spreads.end(), [](const doc::Spread& s) { return s.hidden; }));
  }
};

class ColorManagementUtils final : public CZmUnknown<IColorManagementUtils> {
 public:
  explicit ColorManagementUtils(IZmUnknown* boss) : CZmUnknown<IColorManagementUtils>(boss) {}
  // False can mean that the setting is off or that the document has no open model; callers cannot
  // tell the two apart.
  bool IsColorManagementOn(const IDocument* document) const override {
    const doc::Document* model = ModelOf(document);
    return model && model->settings.colorManagement.enabled;
  }
};

class LinkResourceUtils final : public CZmUnknown<ILinkResourceUtils> {
 public:
  explicit LinkResourceUtils(IZmUnknown* boss) : CZmUnknown<ILinkResourceUtils>(boss) {}
  // Decided by elimination: the document must be open and LinkOf must find nothing. The UID of a
  // frame with a graphic gives false, that of a frame without one gives true, and so does
  // kInvalidUID. In a closed document the answer is false.
  bool IsSecondaryLink(const UIDRef& link) const override { return ModelOf(link.GetDataBase()) && !LinkOf(link); }
};

class URIUtils final : public CZmUnknown<IURIUtils> {
 public:
  explicit URIUtils(IZmUnknown* boss) : CZmUnknown<IURIUtils>(boss) {}
  bool IsCloudURI(const WideString& uri) const override { return PackageGatherer::IsCloudPath(uri.GetUTF8String()); }
};

class MissingLinkUtils final : public CZmUnknown<IMissingLinkUtils> {
 public:
  explicit MissingLinkUtils(IZmUnknown* boss) : CZmUnknown<IMissingLinkUtils>(boss) {}
  // Unlike the other queries here, this one answers true when the document is closed, because no
  // placed link is found then.
  bool IsOutOfReach(const UIDRef& link) const override {
    const doc::Link* placed = LinkOf(link);
    const doc::Document* model = ModelOf(link.GetDataBase());
    // The order matters: LinkOf starts from the same model lookup, so a link that was found proves
    // that model is not null by the time its file is read. A link that is not embedded, has no
    // cloud path and belongs to a document with a file gives false; the disk is not looked at
    // here.
    return !placed || placed->embedded || PackageGatherer::IsCloudPath(placed->path) || model->file.empty();
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(SpreadUtils, kSpreadUtilsImpl);
LAYORIA_REGISTER_IMPL(ColorManagementUtils, kColorManagementUtilsImpl);
LAYORIA_REGISTER_IMPL(LinkResourceUtils, kLinkResourceUtilsImpl);
LAYORIA_REGISTER_IMPL(URIUtils, kURIUtilsImpl);
LAYORIA_REGISTER_IMPL(MissingLinkUtils, kMissingLinkUtilsImpl);

}  // namespace layoria::package
