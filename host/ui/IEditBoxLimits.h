// IEditBoxLimits: the number a numeric edit box holds and its range. The box
// takes only the characters of a number; with range checking on, it does not
// let the keyboard focus go (and does not commit) while its text is not a
// number between the limits. The number is the box's text; these helpers
// read and write it there.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmReal.h"
#include "host/core/ZmString.h"
#include "host/ui/UIIDs.h"

class IEditBoxLimits : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IEDITBOXLIMITS };

  enum ValueKind : int16 { kInteger = 0, kReal = 1 };
  virtual ValueKind GetValueKind() const = 0;

  virtual void SetLimits(ZmReal minimum, ZmReal maximum) = 0;
  virtual ZmReal GetMinimum() const = 0;
  virtual ZmReal GetMaximum() const = 0;
  virtual void SetRangeChecking(bool on) = 0;
  virtual bool IsRangeChecking() const = 0;
  // Digits after the point when a real value is written (0 to 15).
  virtual void SetDecimals(int32 decimals) = 0;
  virtual int32 GetDecimals() const = 0;

  // The box's text as a number; false when it is not one of the box's kind.
  virtual bool GetValue(ZmReal* value) const = 0;
  // Writes |value| as the box's text (an integer box truncates).
  virtual void SetValue(ZmReal value, bool invalidate = true, bool notifyOfChange = true) = 0;
  // Whether |text| is acceptable; otherwise |message| (when given) tells
  // why, as a translated text ("kEditBoxNotANumber",
  // "kEditBoxValueOutOfRange" with the limits filled in).
  virtual bool Validate(const WideString& text, ZmString* message) const = 0;
  // Whether the box takes character |c| while the user types.
  virtual bool AcceptsCharacter(UTF32TextChar c) const = 0;

protected:
  ~IEditBoxLimits() override = default;
};
