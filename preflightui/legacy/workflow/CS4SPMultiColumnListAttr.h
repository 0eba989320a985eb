// How a multi-column list is put together (on the list widget): row height,
// list view and scroll bars, read from the widget's resource.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/ui/UIIDs.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnListAttr.h"

class CS4SPMultiColumnListAttr : public CZmUnknown<IS4SPMultiColumnListAttr> {
public:
  // The height of a new object, also used for a stored height below 1. With it, row 2 spans 28 to
  // 42 in the list view's content.
  static constexpr int32 kDefaultRowHeight = 14;

  explicit CS4SPMultiColumnListAttr(IZmUnknown* boss);
  ~CS4SPMultiColumnListAttr() override;

  WidgetID GetListViewID() const override { return fListViewID; }
  void SetListViewID(WidgetID widgetID) override { fListViewID = widgetID; }
  uint32 GetValue() const override { return fValue; }
  void SetValue(uint32 value) override { fValue = value; }
  int32 GetRowHeight() const override { return fRowHeight; }
  // Takes the height unchecked, unlike ReadWrite; callers must keep it at 1 or more, because rows
  // are found by dividing by it.
  void SetRowHeight(int32 height) override { fRowHeight = height; }
  // The list view looks up the horizontal scroll bar only when this is set; otherwise it connects
  // none, whatever the ID holds.
  bool16 GetHasHorizontalScrollBar() const override { return fHasHorizontalScrollBar; }
  void SetHasHorizontalScrollBar(bool16 has) override { fHasHorizontalScrollBar = has; }
  bool16 GetHasVerticalScrollBar() const override { return fHasVerticalScrollBar; }
  void SetHasVerticalScrollBar(bool16 has) override { fHasVerticalScrollBar = has; }
  WidgetID GetHorizontalScrollBarID() const override { return fHorizontalScrollBarID; }
  void SetHorizontalScrollBarID(WidgetID widgetID) override { fHorizontalScrollBarID = widgetID; }
  WidgetID GetVerticalScrollBarID() const override { return fVerticalScrollBarID; }
  void SetVerticalScrollBarID(WidgetID widgetID) override { fVerticalScrollBarID = widgetID; }
  int16 GetValue1() const override { return fValue1; }
  void SetValue1(int16 value) override { fValue1 = value; }
  int16 GetValue2() const override { return fValue2; }
  void SetValue2(int16 value) override { fValue2 = value; }

  void ReadWrite(IZmStream* stream, ImplementationID implementation) override;

private:
  uint32 fValue = 0;
  int32 fRowHeight = kDefaultRowHeight;
  // Not searched for while fHasVerticalScrollBar is 0, as it is in a new object, so the flag and
  // the ID have to be set together.
  WidgetID fVerticalScrollBarID = static_cast<WidgetID>(-1);
  WidgetID fHorizontalScrollBarID = static_cast<WidgetID>(-1);
  // The key handler finds the list view by this ID to measure a page and to scroll.
  WidgetID fListViewID = kInvalidWidgetID;
  bool16 fHasHorizontalScrollBar = 0;
  bool16 fHasVerticalScrollBar = 0;
  int16 fValue1 = 0;
  int16 fValue2 = 0;
};
