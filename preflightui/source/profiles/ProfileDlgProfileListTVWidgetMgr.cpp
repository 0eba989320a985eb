#include "preflightui/source/profiles/ProfileDlgProfileListTVWidgetMgr.h"

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/InterfaceFontInfo.h"
#include "host/ui/tree/TreeIDs.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/ProfileDlgStringNodeID.h"

CREATE_ZMINTERFACE(ProfileDlgProfileListTVWidgetMgr, kProfileDlgProfileListTVWidgetMgrImpl)

void ProfileDlgProfileListTVWidgetMgr::RegisterStyles() {
  RegisterStyleWidget(kProfileDlgProfileListRowType, kProfileDlgProfileListRowRsrcID, kPrelumenPluginID);
}

bool ProfileDlgProfileListTVWidgetMgr::FillNodeWidget(const NodeID& node, IControlView* widget) {
  TreeNodePtr<ProfileDlgStringNodeID> item(node);
  if (!item || !widget) {
    ZmAssertFail("About to use nil TreeNodePtr!");
    return false;
  }
  if (InterfacePtr<IBoolData> mark(widget, IID_IBOOLDATA); mark) mark->Set(item->IsEmbedded());
  InterfacePtr<IPanelControlData> children(widget, IID_IPANELCONTROLDATA);
  IControlView* nameView = children ? children->FindWidget(kTreeNodeNameWidgetID) : nullptr;
  InterfacePtr<ITextControlData> text(nameView, IID_ITEXTCONTROLDATA);
  if (!text) return false;
  nameView->SetFontID(item->IsEmbedded() ? kListRowEmphasisFont : kListRowFont, false);
  ZmString name = item->GetName();
  name.Translate();
  text->SetString(name, true, false);
  return true;
}
