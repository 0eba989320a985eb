// A handler whose table another plug-in supplies at run time, through
// IPreflightRuleUIParamTable on the same object. Without that interface it
// behaves as a handler without a table.
#include "host/core/InterfacePtr.h"
#include "host/preflight/ui/IPreflightRuleUIParamTable.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

class PreflightRuleUIParamTableDriven : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;

  int32 GetParamTableSize() const override {
    int32 count = 0;
    InterfacePtr<IPreflightRuleUIParamTable> table(this);
    if (table) table->GetParamTable(&count);
    return count;
  }
  const PreflightRuleUIParamEntry* GetParamTable() const override {
    int32 count = 0;
    InterfacePtr<IPreflightRuleUIParamTable> table(this);
    return table ? table->GetParamTable(&count) : nullptr;
  }
};

CREATE_ZMINTERFACE(PreflightRuleUIParamTableDriven, kPreflightRuleUIParamTableDrivenImpl);
