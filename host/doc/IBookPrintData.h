// The print settings a book keeps for printing and exporting it as a whole:
// named values (booleans, numbers and texts), on the book's boss. The names
// are those of a document's print settings (docs/file-formats.md).
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/ScriptData.h"
#include "host/core/WideString.h"
#include "host/doc/DocIDs.h"

class IBookPrintData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IBOOKPRINTDATA };

  // Every setting's name, in order.
  virtual std::vector<WideString> GetSettingNames() const = 0;
  // A boolean, real or string value; empty when the book has no such setting.
  virtual ScriptData GetSetting(const WideString& name) const = 0;

protected:
  ~IBookPrintData() override = default;
};
