// Builds the parameter panel of a rule data row in the rules tree: the
// rule's own panel when its rule UI has one, otherwise one row per
// parameter, chosen by the parameter's unit type and value type and nested
// as the rule's parameter tree says, check boxes paired two to a line where
// they fit. The rows are then laid out, indented and, for a right-to-left
// interface, mirrored.
#pragma once

#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/core/ScriptData.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightTypes.h"

class IControlView;
class IPreflightRuleData;
class IPreflightRuleUI;
class IProfileDlgUtils;

class RuleParamRowBuilder {
 public:
  // |treeViewWidth| decides which check boxes share a line.
  RuleParamRowBuilder(IProfileDlgUtils* dlg, ZmReal treeViewWidth);
  ~RuleParamRowBuilder();

  // Fills the parameter container of |row| (a rule data row) for |ruleID|
  // and sizes |row| to it.
  void BuildRuleDataRow(IControlView* row, const PreflightRuleID& ruleID);

  // The view resource of the row that shows |key| (0, after an assertion,
  // for a value of a type no row shows).
  static RsrcID ChooseRow(int32 unitType, const ScriptData& value, bool hasChildren);

  // Space around the rows inside a rule data row.
  static constexpr ZmReal kMargin = 2.0;

 private:
  // Builds |key|'s row into |container|. |openPair| is the pair panel the
  // next short check box may join (null for none).
  void BuildRow(const ZmString& key, IControlView* container, InterfacePtr<IControlView>& openPair);
  void PlaceCheckBox(IControlView* row, const ZmString& key, bool hasChildren, IControlView* container,
                     InterfacePtr<IControlView>& openPair) const;
  bool NeedsOwnLine(const IControlView* row, const ZmString& key, bool hasChildren) const;

  IProfileDlgUtils* fDlgUtils;  // not counted
  ZmReal fTreeViewWidth;
  PreflightRuleID fRuleID;
  InterfacePtr<IPreflightRuleUI> fRuleUI;
  InterfacePtr<IPreflightRuleData> fRuleData;
};
