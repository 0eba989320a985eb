// Which list a title row shows the columns of (on the title view's widget),
// read from the widget's resource.
#pragma once

#include "host/core/CZmUnknown.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnTitleAttr.h"

class CS4SPMultiColumnTitleAttr : public CZmUnknown<IS4SPMultiColumnTitleAttr> {
public:
  explicit CS4SPMultiColumnTitleAttr(IZmUnknown* boss);
  ~CS4SPMultiColumnTitleAttr() override;

  WidgetID GetListWidgetID() const override { return fListWidgetID; }
  void SetListWidgetID(WidgetID widgetID) override { fListWidgetID = widgetID; }
  void ReadWrite(IZmStream* stream, ImplementationID implementation) override;

private:
  WidgetID fListWidgetID = static_cast<WidgetID>(-1);
};
