/*
 * Supplies the arrows' tips: the button's icon picks a string key, which is translated before it
 * is returned. Only the next arrow needs the panel data, to compare the selected problem's place
 * among its siblings with the row limit.
 */
#include "preflightui/source/panel/PreflightUIGotoButtonTips.h"

#include "host/ui/IControlView.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIErrorNavigation.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_PERSIST_ZMINTERFACE(PreflightUIGotoButtonTips, kPreflightUIGotoButtonTipsImpl)

PreflightUIGotoButtonTips::PreflightUIGotoButtonTips(IZmUnknown* boss) : AbstractTip(boss) {}

ZmString PreflightUIGotoButtonTips::GetTipText(const ZmPoint&) {
  InterfacePtr<IControlView> button(GetBoss(), IID_ICONTROLVIEW);
  const RsrcID picture = button ? button->GetRsrcID() : 0;
  ZmString tip;
  if (picture == kPreflightUIGotoNextIconRsrcID) {
    InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
    if (!data) return ZmString();
    const PreflightUIErrorNavigation::Place place = PreflightUIErrorNavigation::Locate(data.get());
    const int64 limit = data->GetMaxRowsPerError();
    // With a limit of 100 and 150 children, an fIndex of 99 gives 100 >= 100 and the limit tip,
    // while 98 gives the plain one. With exactly 100 children nothing is hidden, so the plain tip
    // stays.
    const bool hidden = place.fChildCount > limit && place.fIndex + 1 >= limit;
    tip.SetKey(hidden ? WideString("kPrePlightUIExceedLimitNumberOfRowsPerErrorTip")
                      : WideString("kPreflightUIGotoNextButtonWidgetTip"));
  } else if (picture == kPreflightUIGotoPrevIconRsrcID) {
    tip.SetKey(WideString("kPreflightUIGotoPrevButtonWidgetTip"));
  } else {
    return ZmString();
  }
  tip.Translate();
  return tip;
}
