/*
 * Holds a single composition in function-local statics made on first use. Set and End redraw the
 * boxes they touch, and the readers answer empty text or 0 for a box that does not own the
 * composition.
 */
#include "layoria/ui/TextComposition.h"

#include <algorithm>

namespace layoria {

InterfacePtr<IControlView>& TextComposition::Box() {
  static InterfacePtr<IControlView> box;
  return box;
}

WideString& TextComposition::Text() {
  static WideString text;
  return text;
}

int32& TextComposition::Cursor() {
  static int32 cursor = 0;
  return cursor;
}

void TextComposition::Set(IControlView* box, const WideString& text, int32 cursor) {
  if (!box || text.empty()) {
    End();
    return;
  }
  // A change of box ends the old composition first, so the former box is redrawn without it.
  if (Box().get() != box) End();
  Box() = InterfacePtr<IControlView>(box, IID_ICONTROLVIEW);
  Text() = text;
  Cursor() = std::clamp(cursor, 0, text.CharCount());
  box->Invalidate();
}

void TextComposition::End() {
  // Moved to a local so that the state is already empty when the box is invalidated, and the box
  // lives until then.
  InterfacePtr<IControlView> box = std::move(Box());
  Box().reset();
  Text() = WideString();
  Cursor() = 0;
  if (box) box->Invalidate();
}

const WideString& TextComposition::TextFor(const IControlView* box) {
  static const WideString kNone;
  return box && Box().get() == box ? Text() : kNone;
}

int32 TextComposition::CursorFor(const IControlView* box) { return box && Box().get() == box ? Cursor() : 0; }

}  // namespace layoria
