// The text an input method is composing for the edit box with the keyboard
// focus and has not committed yet. A front end whose input method gives the
// composition as it goes keeps it here, and the edit box draws it at its
// caret, underlined, until it is committed (it then arrives as typing) or
// cancelled. One composition at a time; it holds its box while it lasts.
#pragma once

#include "host/core/InterfacePtr.h"
#include "host/core/WideString.h"
#include "host/ui/IControlView.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class LAYORIA_API TextComposition {
public:
  // |text| composed for |box| with the input method's cursor |cursor|
  // characters into it; an empty |text| ends the composition. The boxes
  // concerned are drawn again.
  static void Set(IControlView* box, const WideString& text, int32 cursor);
  static void End();
  // The composition for |box| (empty: none) and its cursor.
  static const WideString& TextFor(const IControlView* box);
  static int32 CursorFor(const IControlView* box);

private:
  static InterfacePtr<IControlView>& Box();
  static WideString& Text();
  static int32& Cursor();
};

}  // namespace layoria
