#include "preflightui/source/profiles/ProfileDlgRuleNodeID.h"

#include <string>

#include "host/core/IZmStream.h"

ProfileDlgRuleNodeID::ProfileDlgRuleNodeID(bool hierarchy, const PreflightRuleID& ruleID, int32 number,
                                           const ZmString& category)
    : fHierarchy(hierarchy), fRuleID(ruleID), fNumber(number), fCategory(category) {}

ProfileDlgRuleNodeID::~ProfileDlgRuleNodeID() = default;

NodeID_rv ProfileDlgRuleNodeID::Root() {
  return NodeID(new ProfileDlgRuleNodeID(true, PreflightRuleID(), 0, ZmString()));
}

NodeID_rv ProfileDlgRuleNodeID::BaseCategory() {
  return NodeID(new ProfileDlgRuleNodeID(true, PreflightRuleID(), 1, ZmString(kBaseCategoryNode)));
}

NodeID_rv ProfileDlgRuleNodeID::Category(const ZmString& category, int32 number) {
  return NodeID(new ProfileDlgRuleNodeID(true, PreflightRuleID(), number, category));
}

NodeID_rv ProfileDlgRuleNodeID::GeneralData(int32 number) {
  return NodeID(new ProfileDlgRuleNodeID(false, PreflightRuleID(), number, ZmString(kBaseCategoryNode)));
}

NodeID_rv ProfileDlgRuleNodeID::Rule(const ZmString& category, const PreflightRuleID& ruleID, int32 number) {
  return NodeID(new ProfileDlgRuleNodeID(true, ruleID, number, category));
}

NodeID_rv ProfileDlgRuleNodeID::RuleData(const ZmString& category, const PreflightRuleID& ruleID, int32 number) {
  return NodeID(new ProfileDlgRuleNodeID(false, ruleID, number, category));
}

int32 ProfileDlgRuleNodeID::Compare(const NodeIDClass* other) const {
  TreeNodePtr<ProfileDlgRuleNodeID> node(other);
  if (!node) return 1;
  return fNumber < node->fNumber ? -1 : fNumber > node->fNumber ? 1 : 0;
}

NodeIDClass* ProfileDlgRuleNodeID::Clone() const {
  return new ProfileDlgRuleNodeID(fHierarchy, fRuleID, fNumber, fCategory);
}

void ProfileDlgRuleNodeID::Read(IZmStream* stream) {
  int32 hierarchy = 0;
  stream->XferInt32(hierarchy);
  fHierarchy = hierarchy != 0;
  stream->XferInt32(fNumber);
  stream->XferWideString(fRuleID);
  stream->XferZmString(fCategory);
}

void ProfileDlgRuleNodeID::Write(IZmStream* stream) const {
  int32 hierarchy = fHierarchy ? 1 : 0;
  int32 number = fNumber;
  PreflightRuleID ruleID(fRuleID);
  ZmString category(fCategory);
  stream->XferInt32(hierarchy);
  stream->XferInt32(number);
  stream->XferWideString(ruleID);
  stream->XferZmString(category);
}

WideString ProfileDlgRuleNodeID::GetDescription() const {
  const WideString number(std::to_string(fNumber).c_str());
  if (!fRuleID.empty()) return WideString("Profile rule node (") + fRuleID + WideString(" ") + number + WideString(")");
  if (fCategory.empty()) return WideString("Root node (") + number + WideString(")");
  if (HasBaseCategory()) return WideString("Profile base category node (") + number + WideString(")");
  return WideString("Profile category node (") + fCategory + WideString(" ") + number + WideString(")");
}

bool ProfileDlgRuleNodeID::HasBaseCategory() const { return fCategory == WideString(kBaseCategoryNode); }

bool ProfileDlgRuleNodeID::IsRootNode() const { return fHierarchy && fCategory.empty() && fRuleID.empty(); }

bool ProfileDlgRuleNodeID::IsBaseCategoryNode() const { return fHierarchy && HasBaseCategory() && fRuleID.empty(); }

bool ProfileDlgRuleNodeID::IsCategoryNode() const {
  return fHierarchy && !fCategory.empty() && !HasBaseCategory() && fRuleID.empty();
}

bool ProfileDlgRuleNodeID::IsGeneralDataNode() const { return !fHierarchy && HasBaseCategory() && fRuleID.empty(); }

bool ProfileDlgRuleNodeID::IsRuleNode() const { return fHierarchy && !fRuleID.empty(); }

bool ProfileDlgRuleNodeID::IsRuleDataNode() const { return !fHierarchy && !fRuleID.empty(); }
