// IS4SPMultiColumnAttr: the columns of a multi-column list (left to right)
// and the inset of their texts, on the list widget. The title row and the
// list view both draw from it; callers change the columns in place.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "preflightui/legacy/workflow/ColumnInfo.h"
#include "preflightui/legacy/workflow/S4SPMultiColumnListIDs.h"

class IZmStream;

class IS4SPMultiColumnAttr : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IS4SPMULTICOLUMNATTR };

  // The gap between a column's edge and its text; also where the titles start.
  virtual int32 GetTextInset() const = 0;
  virtual void SetTextInset(int32 inset) = 0;
  // Values kept with the resource.
  virtual int16 GetValue1() const = 0;
  virtual void SetValue1(int16 value) = 0;
  virtual int16 GetValue2() const = 0;
  virtual void SetValue2(int16 value) = 0;
  virtual int16 GetValue3() const = 0;
  virtual void SetValue3(int16 value) = 0;
  virtual std::vector<ColumnInfo>& GetColumns() = 0;
  virtual const std::vector<ColumnInfo>& GetColumns() const = 0;

  // Text inset, the three values, the column count, then each column: width,
  // title, title font, title justification, cell font, the two values.
  virtual void ReadWrite(IZmStream* stream, ImplementationID implementation) = 0;

protected:
  ~IS4SPMultiColumnAttr() override = default;
};
