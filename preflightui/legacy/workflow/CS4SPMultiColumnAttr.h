// The columns of a multi-column list and their text inset (on the list
// widget), read from the widget's resource.
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnAttr.h"

class CS4SPMultiColumnAttr : public CZmUnknown<IS4SPMultiColumnAttr> {
public:
  // Held until SetTextInset or ReadWrite replaces it; the list view keeps this gap between a
  // cell's edge and the start of its text.
  static constexpr int32 kDefaultTextInset = 5;

  explicit CS4SPMultiColumnAttr(IZmUnknown* boss);
  ~CS4SPMultiColumnAttr() override;

  int32 GetTextInset() const override { return fTextInset; }
  void SetTextInset(int32 inset) override { fTextInset = inset; }
  int16 GetValue1() const override { return fValue1; }
  void SetValue1(int16 value) override { fValue1 = value; }
  int16 GetValue2() const override { return fValue2; }
  void SetValue2(int16 value) override { fValue2 = value; }
  int16 GetValue3() const override { return fValue3; }
  void SetValue3(int16 value) override { fValue3 = value; }
  // Hands out the vector itself, so columns can be changed in place without the width check of
  // ReadWrite. References to its elements do not outlast a read, which clears it.
  std::vector<ColumnInfo>& GetColumns() override { return fColumns; }
  const std::vector<ColumnInfo>& GetColumns() const override { return fColumns; }

  void ReadWrite(IZmStream* stream, ImplementationID implementation) override;

private:
  int16 fValue1 = 0;
  int16 fValue2 = 0;
  // ReadWrite streams this first, so the order of the fields here is not the data format.
  int32 fTextInset = kDefaultTextInset;
  int16 fValue3 = 0;
  std::vector<ColumnInfo> fColumns;
};
