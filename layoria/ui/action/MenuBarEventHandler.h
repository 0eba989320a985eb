// The event handler of a window's menu strip (kMenuBarEventHandlerImpl): a
// click on a title opens its menu below it and keeps the mouse, so that the
// next click picks an item (or another title, or closes the menu); moving
// over the titles switches menus and over the items makes one current.
// While a menu is open the strip has the keyboard focus: the arrow keys go
// through the items and the titles, Return chooses, Escape closes, and the
// focus goes back to where it was.
#pragma once

#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/ui/LMControlEventHandler.h"
#include "layoria/ui/action/ApplicationMenus.h"

namespace layoria {

class MenuBarEventHandler final : public LMControlEventHandler {
public:
  explicit MenuBarEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  // The handler of the strip |strip| (not counted), or null.
  static MenuBarEventHandler* Of(const IZmUnknown* strip);
  // Opens the menu of title |index|; |fromKeyboard| makes its first item
  // current. False when there is no such title or menu.
  bool OpenMenu(int32 index, bool fromKeyboard);
  // The title whose menu is open (-1: none).
  int32 GetOpenTitle() const;

  bool LButtonDn(IEvent* e) override;
  bool LButtonDblClk(IEvent* e) override { return LButtonDn(e); }
  bool LButtonUp(IEvent* e) override;
  bool MouseMove(IEvent* e) override;
  bool MouseDrag(IEvent* e) override { return MouseMove(e); }
  bool KeyDown(IEvent* e) override;
  bool KeyUp(IEvent* e) override;
  bool CanHaveKeyFocus() const override { return GetOpenTitle() >= 0; }
  void GiveUpKeyFocus() override;

private:
  int32 TitleAt(const ZmPoint& windowPoint) const;
  // The menu closed (or is closing): the mouse and the focus go back.
  void Finish();

  std::vector<ApplicationMenus::Title> fTitles;  // in window coordinates, as laid out when opened
  int32 fOpen = -1;
  InterfacePtr<IEventHandler> fPreviousFocus;
  bool fHovered = false;  // the open menu's title was reached by moving the mouse
  bool fFinishing = false;
};

}  // namespace layoria
