// IS4SPMultiColumnTitleAttr: which list a title row shows the columns of
// (the list widget's ID, looked for in the panel that holds the title row).
#pragma once

#include "host/core/IZmUnknown.h"
#include "preflightui/legacy/workflow/S4SPMultiColumnListIDs.h"

class IZmStream;

class IS4SPMultiColumnTitleAttr : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IS4SPMULTICOLUMNTITLEATTR };

  virtual WidgetID GetListWidgetID() const = 0;
  virtual void SetListWidgetID(WidgetID widgetID) = 0;
  virtual void ReadWrite(IZmStream* stream, ImplementationID implementation) = 0;

protected:
  ~IS4SPMultiColumnTitleAttr() override = default;
};
