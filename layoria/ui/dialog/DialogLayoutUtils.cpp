// The dialog-layout utility (kDialogLayoutUtilsImpl on kUtilsBoss).
#include "host/ui/dialog/IDialogLayoutUtils.h"

#include <set>

#include "host/core/CZmUnknown.h"
#include "host/core/CoreIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/core/HostImplementations.h"

using namespace layoria;

namespace {
// Asks for the unknown interface, which gives one pointer for a boss whichever part is passed in.
// The reference ends with the function, so the result serves as a key to compare.
const IZmUnknown* BossOf(const IZmUnknown* part) {
  InterfacePtr<IZmUnknown> boss(part, IID_IUNKNOWN);
  return boss.get();
}

// Flips the children within the view's width and leaves the view's own frame alone. Widths do not
// change, so the recursion can go down in the same pass.
void Mirror(IControlView* view) {
  InterfacePtr<IPanelControlData> children(view, IID_IPANELCONTROLDATA);
  const ZmReal width = view->GetFrame().Width();
  for (int32 i = 0; children && i < children->Length(); ++i) {
    IControlView* child = children->GetWidget(i);
    if (!child) continue;
    const ZmRect f = child->GetFrame();
    // In a view 400 wide, a child from 10 to 110 goes to 290 to 390: the old right margin becomes
    // the left one.
    child->SetFrame(ZmRect(width - f.Right(), f.Top(), width - f.Left(), f.Bottom()), false);
    const FrameBinding b = child->GetFrameBinding();
    const bool left = b & kBindLeft, right = b & kBindRight;
    // Only a child bound to one side changes sides; one bound to both or to neither already
    // behaves the same mirrored.
    if (left != right) child->SetFrameBinding((b & ~(kBindLeft | kBindRight)) | (left ? kBindRight : kBindLeft));
    if (child->GetJustification() == kJustifyLeft) child->SetJustification(kJustifyRight, false);
    else if (child->GetJustification() == kJustifyRight) child->SetJustification(kJustifyLeft, false);
    // A tree view lays out its parts and rows for the reading direction itself.
    InterfacePtr<ITreeViewMgr> tree(child, IID_ITREEVIEWMGR);
    if (!tree) Mirror(child);
  }
}

class DialogLayoutUtils final : public CZmUnknown<IDialogLayoutUtils> {
public:
  explicit DialogLayoutUtils(IZmUnknown* boss) : CZmUnknown<IDialogLayoutUtils>(boss) {}

  bool NeedsLayoutAdjustment(IControlView* dialogView) const override {
    if (!dialogView || fAdjusted.count(BossOf(dialogView))) return false;
    switch (fPolicy) {
      case kAlways: return true;
      case kNever: return false;
      case kByLocale: return LocaleSetting::IsRightToLeft();
    }
    return false;
  }
  void AdjustLayout(IControlView* dialogView) override {
    // The insert doubles as the test: mirroring twice would bring back the first layout, so a boss
    // already in the set is left alone.
    if (!dialogView || !fAdjusted.insert(BossOf(dialogView)).second) return;
    Mirror(dialogView);
    dialogView->Invalidate();
  }
  void SetPolicy(Policy policy) override { fPolicy = policy; }
  Policy GetPolicy() const override { return fPolicy; }

private:
  Policy fPolicy = kByLocale;
  // Views adjusted already (their bosses), so that a second call does nothing.
  std::set<const IZmUnknown*> fAdjusted;
};
}  // namespace

LAYORIA_REGISTER_IMPL(DialogLayoutUtils, kDialogLayoutUtilsImpl);
