// IPreflightRuleUI of a script-based rule: such rules show no parameters.
#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

// Stands in for the parameter handler of a rule that has nothing to edit, holding no state and
// answering each query with a fixed value. The methods fall into two groups. Those that ask
// whether there is anything to show, build or check answer quietly, while those that ask about a
// particular parameter's description, unit, range, mapping or place in the tree raise an assertion
// and then return a neutral result. A caller that stops when HasDataParameters returns false never
// reaches the second group.
class PreflightScriptRuleUI : public CZmUnknown<IPreflightRuleUI> {
public:
  explicit PreflightScriptRuleUI(IZmUnknown* boss) : CZmUnknown<IPreflightRuleUI>(boss) {
    ZmAssertFail("PreflightScriptRuleUI::PreflightScriptRuleUI, Not implemented for Script-based rules.");
  }

  bool HasDataParameters() const override { return false; }
  IControlView* CreateCustomPanel(IDataBase*) const override { return nullptr; }
  bool UpdateCustomPanel(IControlView*, IPreflightRuleData*) const override { return false; }
  bool ApplyCustomPanel(IControlView*, IPreflightRuleData*) const override { return false; }
  ZmString GetDataParemeterDescription(const ZmString&) const override {
    ZmAssertFail("PreflightScriptRuleUI::GetDataParemeterDescription, Not supported for Script-based rules.");
    return ZmString();
  }
  int32 GetDataParemeterUnitType(const ZmString&) const override {
    ZmAssertFail("PreflightScriptRuleUI::GetDataParemeterUnitType, Not supported for Script-based rules.");
    return kParamUnitNone;
  }
  // Neither range argument is written, so a caller must test the result before reading them.
  bool GetDataParemeterRange(const ZmString&, ScriptData&, ScriptData&) const override {
    ZmAssertFail("PreflightScriptRuleUI::GetDataParemeterRange, Not supported for Script-based rules.");
    return false;
  }
  // Accepts any value for any key and leaves the last argument as it came in.
  bool ValidateParameterData(const ZmString&, const ScriptData&, ZmString&) const override { return true; }
  // Both vectors keep whatever they held before the call; they are not cleared.
  bool GetDataParemeterMapping(const ZmString&, std::vector<ScriptData>&, std::vector<ScriptData>&) const override {
    ZmAssertFail("PreflightScriptRuleUI::GetDataParemeterMapping, Not supported for Script-based rules.");
    return false;
  }
  ZmString GetDataParamRoot() const override { return ZmString(); }
  bool GetDataParamParent(const ZmString&, ZmString&) const override {
    ZmAssertFail("PreflightScriptRuleUI::GetDataParamParent, Not supported for Script-based rules.");
    return false;
  }
  bool GetDataParamDirectChildren(const ZmString&, std::vector<ZmString>&) const override {
    ZmAssertFail("PreflightScriptRuleUI::GetDataParamDirectChildren, Not supported for Script-based rules.");
    return false;
  }
};

CREATE_ZMINTERFACE(PreflightScriptRuleUI, kPreflightScriptRuleUIImpl);
