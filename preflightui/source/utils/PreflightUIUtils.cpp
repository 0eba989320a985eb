/*
 * Inserts the preflight status view into a window's status bar and makes room for it. It walks
 * from the window to the bar, its group and the group's end marker, and leaves the window
 * untouched if one of them is missing. The view's final width must be known before the group is
 * widened, and the group's new right edge then places the widgets that follow.
 */
#include "preflightui/source/utils/PreflightUIUtils.h"

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/core/UIDRef.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IUIDRefData.h"
#include "host/ui/RsrcSpec.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/utils/PreflightUIUtilsIDs.h"

CREATE_ZMINTERFACE(PreflightUIUtils, kPreflightUIUtilsImpl)

PreflightUIUtils::PreflightUIUtils(IZmUnknown* boss) : CZmUnknown<IPreflightUIUtils>(boss) {}

PreflightUIUtils::~PreflightUIUtils() = default;

void PreflightUIUtils::InstallStatusWidget(IControlView* window, const UIDRef& document, bool withoutMenuButton) {
  InterfacePtr<IPanelControlData> windowParts(window, IID_IPANELCONTROLDATA);
  IControlView* statusBar = windowParts ? windowParts->FindWidget(kStatusBarWidgetID) : nullptr;
  InterfacePtr<IPanelControlData> bar(statusBar, IID_IPANELCONTROLDATA);
  IControlView* group = bar ? bar->FindWidget(kStatusBarGroupWidgetID, 1) : nullptr;
  InterfacePtr<IPanelControlData> groupParts(group, IID_IPANELCONTROLDATA);
  IControlView* end = groupParts ? groupParts->FindWidget(kStatusBarGroupEndWidgetID, 1) : nullptr;
  // A missing parent yields null at each later step, so this one test covers the whole chain.
  if (!end) return;

  InterfacePtr<IControlView> status(CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, kPreflightUIStatusWidgetRsrcID),
                                                                IID_ICONTROLVIEW, ::GetDataBase(statusBar)));
  if (!status) return;
  if (InterfacePtr<IUIDRefData> documentRef(status, IID_IUIDREFDATA); documentRef) documentRef->Set(document);

  ZmReal buttonWidth = 0;
  if (withoutMenuButton) {
    InterfacePtr<IPanelControlData> statusParts(status, IID_IPANELCONTROLDATA);
    if (IControlView* button = statusParts ? statusParts->FindWidget(kPreflightUIStatusMenuButtonWID) : nullptr) {
      // The width is read before the button is deleted, because the view's own frame is not
      // narrowed by the removal and has to be corrected below.
      buttonWidth = button->GetFrame().Width();
      statusParts->RemoveAndDeleteWidget(statusParts->GetIndex(button), false);
    }
  }
  const ZmReal statusWidth = status->GetFrame().Width() - buttonWidth;

  const ZmRect groupFrame = group->GetFrame();
  const ZmReal parentWidth = groupFrame.Width();
  // For example, a group from 50 to 350 and a view 160 wide give a group from 50 to 510.
  group->SetFrame(ZmRect(groupFrame.Left(), groupFrame.Top(), groupFrame.Right() + statusWidth, groupFrame.Bottom()));
  groupParts->InsertWidget(status.get(), groupParts->GetIndex(end));
  // The left edge is the group's old width, not its old right edge, as the view is placed within
  // the group: in the same example it spans 300 to 460.
  const ZmRect statusFrame(parentWidth, status->GetFrame().Top(), parentWidth + statusWidth, status->GetFrame().Bottom());
  status->SetFrame(statusFrame);
  ZmAssert((parentWidth + statusWidth) == statusFrame.Right(), "(parentWidth+statusWidth) == statusFrame.Right ()");

  // The widgets after the group make room: the next one starts where the
  // group now ends, the one after it keeps its width and goes along.
  IControlView* following = bar->FindWidget(kStatusBarScrollWidgetID, 1);
  // The view is already in place here; without the scroll widget only the shifting is skipped.
  if (!following) return;
  const ZmRect f = following->GetFrame();
  // The scroll widget overlaps the group by one unit and keeps its right edge, so it gets
  // narrower: with the group ending at 510 it starts at 509.
  following->SetFrame(ZmRect(group->GetFrame().Right() - 1, f.Top(), f.Right(), f.Bottom()));
  if (IControlView* after = bar->FindWidget(kStatusBarScrollArrowWidgetID, 1)) {
    const ZmRect a = after->GetFrame();
    const ZmReal left = following->GetFrame().Left();
    // This widget starts at the scroll widget's new left edge: with a width of 16 it spans 509 to
    // 525.
    after->SetFrame(ZmRect(left, a.Top(), left + a.Width(), a.Bottom()));
  }
}
