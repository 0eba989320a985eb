// ITextControlData: the text a widget shows (a label, a button's title, an
// edit box's contents). A translatable string is translated when drawn.
// Changes are announced on protocol IID_ITEXTCONTROLDATA with
// kTextChangedMessage (see UIIDs.h).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/ui/UIIDs.h"

class ITextControlData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITEXTCONTROLDATA };

  // Sets the text. |invalidate| redraws the widget; |notifyOfChange|
  // broadcasts kTextChangedMessage, also when the text is the same.
  virtual void SetString(const ZmString& text, bool invalidate = true, bool notifyOfChange = true) = 0;
  virtual const ZmString& GetString() const = 0;

protected:
  ~ITextControlData() override = default;
};
