// IPreflightRuleUI of a native rule object: it holds nothing and forwards
// every question to the rule's own handler on the same object.
#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/ui/IPreflightNativeRuleUIHandler.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

// Each method looks the handler up anew and falls back to a neutral answer when there is none. A
// new method of the interface needs the same test, because Handler() can return null.
class PreflightNativeRuleUI : public CZmUnknown<IPreflightRuleUI> {
public:
  explicit PreflightNativeRuleUI(IZmUnknown* boss) : CZmUnknown<IPreflightRuleUI>(boss) {}

  bool HasDataParameters() const override {
    auto handler = Handler();
    return handler ? handler->HasDataParameters() : false;
  }
  IControlView* CreateCustomPanel(IDataBase* db) const override {
    auto handler = Handler();
    // Null has two causes, a missing handler or a handler without a panel of its own, and the
    // caller cannot tell them apart.
    return handler ? handler->CreateCustomPanel(db) : nullptr;
  }
  bool UpdateCustomPanel(IControlView* panel, IPreflightRuleData* ruleData) const override {
    auto handler = Handler();
    return handler ? handler->UpdateCustomPanel(panel, ruleData) : false;
  }
  bool ApplyCustomPanel(IControlView* panel, IPreflightRuleData* ruleData) const override {
    auto handler = Handler();
    // False likewise covers both a missing handler and a handler that refused the panel.
    return handler ? handler->ApplyCustomPanel(panel, ruleData) : false;
  }
  ZmString GetDataParemeterDescription(const ZmString& key) const override {
    auto handler = Handler();
    // Without a handler even the key is not returned, unlike NativeRuleUIHandlerBase, which
    // describes an unknown key by itself.
    return handler ? handler->GetDataParemeterDescription(key) : ZmString();
  }
  int32 GetDataParemeterUnitType(const ZmString& key) const override {
    auto handler = Handler();
    return handler ? handler->GetDataParemeterUnitType(key) : kParamUnitNone;
  }
  bool GetDataParemeterRange(const ZmString& key, ScriptData& maxData, ScriptData& minData) const override {
    auto handler = Handler();
    // False does not promise untouched bounds: ImageResolutionRuleUI fills them and still answers
    // false.
    return handler ? handler->GetDataParemeterRange(key, maxData, minData) : false;
  }
  bool ValidateParameterData(const ZmString& key, const ScriptData& newData, ZmString& errorMessage) const override {
    auto handler = Handler();
    // A missing handler refuses every value and leaves the error message as it was, the opposite
    // of the default in NativeRuleUIHandlerBase, which accepts every value.
    return handler ? handler->ValidateParameterData(key, newData, errorMessage) : false;
  }
  bool GetDataParemeterMapping(const ZmString& key, std::vector<ScriptData>& values,
                               std::vector<ScriptData>& labels) const override {
    auto handler = Handler();
    return handler ? handler->GetDataParemeterMapping(key, values, labels) : false;
  }
  ZmString GetDataParamRoot() const override {
    auto handler = Handler();
    return handler ? handler->GetDataParamRoot() : ZmString();
  }
  bool GetDataParamParent(const ZmString& key, ZmString& parent) const override {
    auto handler = Handler();
    return handler ? handler->GetDataParamParent(key, parent) : false;
  }
  bool GetDataParamDirectChildren(const ZmString& key, std::vector<ZmString>& children) const override {
    auto handler = Handler();
    // Without a handler the list is not cleared, so the caller has to go by the result and not by
    // the list's content.
    return handler ? handler->GetDataParamDirectChildren(key, children) : false;
  }

private:
  // The handler of the same object; null (after the assertion) when the
  // object's class binds none.
  InterfacePtr<IPreflightNativeRuleUIHandler> Handler() const {
    // Built from this object, so the handler is looked up among the interfaces of the same object.
    InterfacePtr<IPreflightNativeRuleUIHandler> handler(this);
    // Despite its text, the method goes on to return the null pointer if the assertion returns,
    // and the callers' tests turn that into their fallback answers.
    if (!handler) ZmAssertFail("Must have a IPreflightNativeRuleUIHandler interface on the boss! I shall now crash.");
    return handler;
  }
};

CREATE_ZMINTERFACE(PreflightNativeRuleUI, kPreflightNativeRuleUIImpl);
