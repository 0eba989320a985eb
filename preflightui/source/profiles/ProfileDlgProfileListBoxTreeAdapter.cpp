#include "preflightui/source/profiles/ProfileDlgProfileListBoxTreeAdapter.h"

#include "host/core/DebugAssert.h"
#include "host/ui/IStringListControlData.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"
#include "preflightui/source/profiles/ProfileDlgStringNodeID.h"

CREATE_ZMINTERFACE(ProfileDlgProfileListBoxTreeAdapter, kProfileDlgProfileListBoxTreeAdapterImpl)

InterfacePtr<IStringListControlData> ProfileDlgProfileListBoxTreeAdapter::QueryItems() const {
  InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
  ZmAssert(items != nullptr,
           "Expects IStringListControlData implementation in the same boss as ProfileDlgProfileListBoxTreeAdapter.");
  return items;
}

bool ProfileDlgProfileListBoxTreeAdapter::HasEmbeddedProfile() const {
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  InterfacePtr<IPreflightDlgProfileManager> manager(dlg ? dlg->QueryDlgProfileManager() : nullptr);
  return manager && manager->GetEmbeddedProfileCount() > 0;
}

bool ProfileDlgProfileListBoxTreeAdapter::IsRoot(const NodeID& node) {
  TreeNodePtr<ProfileDlgStringNodeID> item(node);
  return item && !item->IsEmbedded() && item->GetName().empty();
}

NodeID_rv ProfileDlgProfileListBoxTreeAdapter::GetRootNode() const {
  return ProfileDlgStringNodeID::Create(ZmString(), false);
}

NodeID_rv ProfileDlgProfileListBoxTreeAdapter::GetParentNode(const NodeID& node) const {
  return IsRoot(node) ? NodeID() : GetRootNode();
}

int32 ProfileDlgProfileListBoxTreeAdapter::GetNumChildren(const NodeID& node) const {
  if (!IsRoot(node)) return 0;
  InterfacePtr<IStringListControlData> items = QueryItems();
  return items ? items->Length() : 0;
}

NodeID_rv ProfileDlgProfileListBoxTreeAdapter::GetNthChild(const NodeID& parent, int32 nth) const {
  if (nth < 0 || nth >= GetNumChildren(parent)) return NodeID();
  InterfacePtr<IStringListControlData> items = QueryItems();
  bool embedded = false;
  if (nth == 0 && HasEmbeddedProfile()) {
    ZmAssert(items->Length() >= 1, "listBoxData->Length() >= 1");
    embedded = true;
  }
  return ProfileDlgStringNodeID::Create(items->GetString(nth), embedded);
}

int32 ProfileDlgProfileListBoxTreeAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const {
  TreeNodePtr<ProfileDlgStringNodeID> item(child);
  if (!item || !IsRoot(parent)) return -1;
  if (item->IsEmbedded()) return 0;
  InterfacePtr<IStringListControlData> items = QueryItems();
  if (!items) return -1;
  for (int32 i = HasEmbeddedProfile() ? 1 : 0; i < items->Length(); ++i)
    if (items->GetString(i) == item->GetName()) return i;
  return -1;
}
