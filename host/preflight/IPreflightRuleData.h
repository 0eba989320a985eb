// A rule's parameters: ScriptData values by string key. A written value
// reads back unchanged, type included (an int16 stays an int16).
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/ScriptData.h"
#include "host/preflight/PreflightIDs.h"

class IPreflightRuleData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTRULEDATA };

  // Every key, in the order the values were first written (a native rule's
  // defaults come in the rule's own order).
  virtual void GetDataKeys(std::vector<WideString>& keys) const = 0;
  virtual int32 GetDataCount() const = 0;
  // The type of the stored value; s_empty when there is none.
  virtual ScriptDataType GetDataType(const WideString& key) const = 0;
  // The stored value, or |defaultValue| when there is none; |exists| tells which.
  virtual ScriptData GetData(const WideString& key, const ScriptData& defaultValue, bool* exists = nullptr) const = 0;
  // Stores |value| (an empty value removes the key).
  virtual void SetData(const WideString& key, const ScriptData& value) = 0;
  virtual void RemoveData(const WideString& key) = 0;

  // Replaces every value by those of |other|.
  virtual void CopyData(const IPreflightRuleData* other) = 0;
  // Same keys with equal values (order does not count).
  virtual bool IsDataEqual(const IPreflightRuleData* other) const = 0;

protected:
  ~IPreflightRuleData() override = default;
};
