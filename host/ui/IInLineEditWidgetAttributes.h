// IInLineEditWidgetAttributes: the widgets of an in-line field, on the
// field's boss: the static text it shows when idle and the editing widget
// that replaces it while the user edits (classes and 'VIEW' resources).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class IInLineEditWidgetAttributes : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IINLINEEDITWIDGETATTRIBUTES };

  virtual ClassID GetStaticTextClass() const = 0;
  virtual RsrcID GetStaticTextRsrcID() const = 0;
  virtual ClassID GetEditingWidgetClass() const = 0;
  virtual RsrcID GetEditingWidgetRsrcID() const = 0;

 protected:
  ~IInLineEditWidgetAttributes() override = default;
};
