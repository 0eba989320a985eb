// A parameter table that a plug-in supplying preflight rules offers on its
// rule objects. A rule class that binds it together with the Prelumen
// plug-in's table-driven handler (implementation 0x20BB8) as its
// IPreflightNativeRuleUIHandler and the plug-in's forwarder (implementation
// 0x20B02) as its IPreflightRuleUI gets the same parameter UI as a native
// rule.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/preflight/ui/PreflightRuleUIIDs.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"

class IPreflightRuleUIParamTable : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTRULEUIPARAMTABLE };

  // Writes the record count to |count| and returns the first record. The
  // table stays owned by the supplier and must not change while a rule
  // object that uses it exists.
  virtual const PreflightRuleUIParamEntry* GetParamTable(int32* count) const = 0;

protected:
  ~IPreflightRuleUIParamTable() override = default;
};
