// IS4SPMultiColumnListAttr: how a multi-column list is put together, on the
// list widget: its row height, the list view inside it and the scroll bars
// beside it (widget IDs in the enclosing panel).
#pragma once

#include "host/core/IZmUnknown.h"
#include "preflightui/legacy/workflow/S4SPMultiColumnListIDs.h"

class IZmStream;

class IS4SPMultiColumnListAttr : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IS4SPMULTICOLUMNLISTATTR };

  virtual WidgetID GetListViewID() const = 0;
  virtual void SetListViewID(WidgetID widgetID) = 0;
  // A value kept with the resource.
  virtual uint32 GetValue() const = 0;
  virtual void SetValue(uint32 value) = 0;
  virtual int32 GetRowHeight() const = 0;
  virtual void SetRowHeight(int32 height) = 0;
  virtual bool16 GetHasHorizontalScrollBar() const = 0;
  virtual void SetHasHorizontalScrollBar(bool16 has) = 0;
  virtual bool16 GetHasVerticalScrollBar() const = 0;
  virtual void SetHasVerticalScrollBar(bool16 has) = 0;
  virtual WidgetID GetHorizontalScrollBarID() const = 0;
  virtual void SetHorizontalScrollBarID(WidgetID widgetID) = 0;
  virtual WidgetID GetVerticalScrollBarID() const = 0;
  virtual void SetVerticalScrollBarID(WidgetID widgetID) = 0;
  // Values kept with the resource.
  virtual int16 GetValue1() const = 0;
  virtual void SetValue1(int16 value) = 0;
  virtual int16 GetValue2() const = 0;
  virtual void SetValue2(int16 value) = 0;

  // List view ID, the value, row height, has horizontal and has vertical
  // scroll bar, horizontal and vertical scroll bar IDs, the two values.
  virtual void ReadWrite(IZmStream* stream, ImplementationID implementation) = 0;

protected:
  ~IS4SPMultiColumnListAttr() override = default;
};
