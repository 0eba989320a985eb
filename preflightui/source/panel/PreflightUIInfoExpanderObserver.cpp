/*
 * Keeps the info box's visibility and the panel's height in step with the disclosure button, whose
 * icon is the only record of the open or closed state. Attaching brings the box in line with the
 * icon, and a click changes the icon first and then the box. Both go through ShowInfoBox, which
 * toggles the text, resizes the panel around it and puts the footer back underneath.
 */
#include "preflightui/source/panel/PreflightUIInfoExpanderObserver.h"

#include <array>

#include "host/core/InterfacePtr.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/IControlView.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/panel/IPanelMgr.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_ZMINTERFACE(PreflightUIInfoExpanderObserver, kPreflightUIInfoExpanderObserverImpl)

namespace {
// Both collapsed icons count, whatever the current text direction, so an icon set under the other
// direction is still understood.
bool IsCollapsedIcon(RsrcID icon) {
  return icon == kPreflightUIInfoCollapsedIconRsrcID || icon == kPreflightUIInfoCollapsedRTLIconRsrcID;
}
}  // namespace

PreflightUIInfoExpanderObserver::PreflightUIInfoExpanderObserver(IZmUnknown* boss) : CObserver(boss) {}

void PreflightUIInfoExpanderObserver::AutoAttach() {
  InterfacePtr<IControlView> button(GetBoss(), IID_ICONTROLVIEW);
  InterfacePtr<IControlView> text(
      static_cast<IControlView*>(WidgetUtils::QueryRelatedWidget(GetBoss(), kPreflightUIInfoBoxTextWID)));
  if (button && text) {
    // The box follows the button's picture, which the panel keeps between showings.
    const RsrcID icon = button->GetRsrcID();
    // Acts only where icon and visibility disagree, so a box that already matches causes no
    // resize. Any other icon leaves the box as it is.
    if (IsCollapsedIcon(icon) && text->IsVisible()) ShowInfoBox(false);
    else if (icon == kPreflightUIInfoExpandedIconRsrcID && !text->IsVisible()) ShowInfoBox(true);
  }
  AttachTo(GetBoss(), IID_IBOOLEANCONTROLDATA);
}

void PreflightUIInfoExpanderObserver::AutoDetach() { DetachFrom(GetBoss(), IID_IBOOLEANCONTROLDATA); }

void PreflightUIInfoExpanderObserver::Update(ChangeID theChange, ISubject*, ProtocolID protocol, void*) {
  if (protocol != IID_IBOOLEANCONTROLDATA || theChange != kButtonPressedMessage) return;
  InterfacePtr<IControlView> button(GetBoss(), IID_ICONTROLVIEW);
  if (!button) return;
  // Any icon but the expanded one counts as closed, so a click on it opens the box.
  if (button->GetRsrcID() != kPreflightUIInfoExpandedIconRsrcID) {
    button->SetRsrcID(kPreflightUIInfoExpandedIconRsrcID);
    ShowInfoBox(true);
  } else {
    button->SetRsrcID(LocaleSetting::IsRightToLeft() ? kPreflightUIInfoCollapsedRTLIconRsrcID
                                                     : kPreflightUIInfoCollapsedIconRsrcID);
    ShowInfoBox(false);
  }
}

// The order matters: freeze the bindings, grow the box's panel, resize the whole panel, place the
// footer, then restore the bindings.
void PreflightUIInfoExpanderObserver::ShowInfoBox(bool show) {
  InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  InterfacePtr<IControlView> panel(data.get(), IID_ICONTROLVIEW);
  if (!panel) return;
  auto find = [&](WidgetID id) {
    return InterfacePtr<IControlView>(static_cast<IControlView*>(WidgetUtils::QueryNestedWidget(panel.get(), id)));
  };
  InterfacePtr<IControlView> text = find(kPreflightUIInfoBoxTextWID);
  InterfacePtr<IControlView> infoPanel = find(kPreflightUIInfoBoxPanelWID);
  InterfacePtr<IControlView> treeFrame = find(kPreflightUIErrorTreeFrameWID);
  InterfacePtr<IControlView> errorArea = find(kPreflightUIErrorAreaWID);
  InterfacePtr<IControlView> footer = find(kPreflightUIFooterWID);
  // The text and its panel are required, and leaving here changes nothing. The tree frame, the
  // error area and the footer are optional and checked where they are used.
  if (!text || !infoPanel) return;

  panel->Invalidate();
  ZmReal change = 0.0;
  // A box already in the wanted state leaves the change at 0, so the height is not added or
  // removed twice.
  if (text->IsVisible() != show) {
    text->Show(show);
    change = show ? kInfoBoxHeight : -kInfoBoxHeight;
  }
  // While the panel changes size, the box and the tree keep theirs: only
  // the box's panel grows, and the footer moves below it.
  const std::array<IControlView*, 4> held{text.get(), infoPanel.get(), treeFrame.get(), errorArea.get()};
  // Bindings are saved under the same index as their widget, and a missing widget keeps an unused
  // slot, so the restoring loop below matches them up.
  std::array<FrameBinding, 4> bindings{};
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (!held[i]) continue;
    bindings[i] = held[i]->GetFrameBinding();
    held[i]->SetFrameBinding(kBindNone);
  }
  ZmRect infoFrame = infoPanel->GetFrame();
  infoFrame.Bottom() += change;
  infoPanel->SetFrame(infoFrame, true);

  // Only the height changes: a panel 500 high becomes 584 when the box opens and returns to 500
  // when it closes.
  const ZmRect panelFrame = panel->GetFrame();
  const ZmPoint size(panelFrame.Width(), panelFrame.Height() + change);
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  // The panel manager does the resizing only if the panel it has under this ID is this very one
  // and is shown; otherwise the view is resized directly.
  if (panels && panels->GetPanelFromWidgetID(kPreflightUIPanelWID) == panel.get() &&
      panels->IsPanelWithWidgetIDShown(kPreflightUIPanelWID))
    panels->ResizePanel(kPreflightUIPanelWID, size);
  else
    panel->Resize(size.X(), size.Y(), true);
  // The footer's binding was not frozen, so the resize may have moved it. Placing it afterwards,
  // from the box panel's new bottom, makes its position final.
  if (footer) footer->MoveTo(ZmPoint(footer->GetFrame().Left(), infoPanel->GetFrame().Bottom()), true);

  // Without this the held widgets would stop following later resizes of the panel.
  for (std::size_t i = 0; i < held.size(); ++i)
    if (held[i]) held[i]->SetFrameBinding(bindings[i]);
}
