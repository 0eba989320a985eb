/*
 * Shows one popup menu at a time as an overlay of a window and performs the item chosen from it; a
 * menu button that opens such menus is here too. gMenu holds the whole state: opening fills it and
 * hands its overlay to the window, and the highlighting, hit testing and choosing work on it until
 * it goes. It ends through PopupMenu::Close or when the window dismisses the overlay, and gClosing
 * keeps one of these from running inside the other. Item indexes count separators as well.
 */
#include "layoria/ui/action/PopupMenu.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/core/CoreIDs.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/LMControlView.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/IStringData.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/WindowUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

namespace layoria {

namespace {
constexpr ZmReal kItemHeight = 20.0;
constexpr ZmReal kSeparatorHeight = 8.0;
constexpr ZmReal kCheckColumn = 22.0;
constexpr ZmReal kShadowOffset = 2.0;

// Works on a copy, so the label in the menu stays untranslated.
WideString Shown(ZmString text) {
  text.Translate();
  return text;
}

class MenuOverlay final : public WindowOverlay {
public:
  // The menu and its shadow.
  ZmRect GetOverlayBounds() const override {
    // Larger than fBounds, because SetHighlight has this area redrawn and the shadow lies partly
    // outside the face.
    return ZmRect(fBounds.Left(), fBounds.Top(), fBounds.Right() + kShadowOffset, fBounds.Bottom() + kShadowOffset);
  }
  void DrawOverlay(IGraphicsPort* port) override;
  void OverlayDismissed() override;
  ZmRect fBounds;
};

// fItems and fRects run in parallel, one rectangle for each item. The window is given a plain
// pointer to fOverlay, so it must let go of it before this object is destroyed.
struct OpenMenu {
  WideString fName;
  InterfacePtr<IZmUnknown> fWidget;
  InterfacePtr<IWindow> fWindow;
  std::vector<IActionManager::ItemState> fItems;
  std::vector<ZmRect> fRects;  // in window content coordinates
  int32 fHighlight = -1;
  MenuOverlay fOverlay;
};
// Null means that no menu is open.
std::unique_ptr<OpenMenu> gMenu;
bool gClosing = false;

// Looked up once, at first use, and kept for measuring and drawing alike.
const InterfaceFontInfo& MenuFont() {
  static const InterfaceFontInfo font = InterfaceFonts::GetFont(kDialogWindowFont);
  return font;
}

void MenuOverlay::DrawOverlay(IGraphicsPort* port) {
  if (!gMenu) return;
  const RGBColor background = WidgetDrawing::Color(kInterfacePaletteBackground);
  // A soft shadow, the face and the frame.
  ZmRect shadow = fBounds;
  shadow.MoveRel(kShadowOffset, kShadowOffset);
  // Drawn before the face, which covers it except for a strip 2 wide at the right and bottom.
  WidgetDrawing::FillRect(port, shadow, WidgetDrawing::Mix(WidgetDrawing::Color(kInterfaceShadow), background, 0.5));
  WidgetDrawing::FillRect(port, fBounds, WidgetDrawing::Color(kInterfaceEditBackground));
  WidgetDrawing::FrameRect(port, fBounds, WidgetDrawing::Color(kInterfaceFrame));
  for (std::size_t i = 0; i < gMenu->fItems.size(); ++i) {
    const auto& item = gMenu->fItems[i];
    const ZmRect r = gMenu->fRects[i];
    if (item.IsSeparator()) {
      WidgetDrawing::Line(port, r.Left() + 4, r.CenterY(), r.Right() - 4, r.CenterY(), WidgetDrawing::Color(kInterfaceFrame));
      continue;
    }
    // The state is a set of bits: an item can be enabled and checked at once, so the two are
    // tested apart.
    const bool enabled = (item.fState & kEnabledAction) != 0;
    const bool current = static_cast<int32>(i) == gMenu->fHighlight;
    if (current) WidgetDrawing::FillRect(port, r, WidgetDrawing::Color(kInterfaceSelectionBackground));
    const RGBColor text =
        WidgetDrawing::Color(current ? kInterfaceSelectionText : enabled ? kInterfaceText : kInterfaceDisabledText);
    // The check column comes first in reading order: on the right in a
    // right-to-left interface, with the labels ending at it.
    const bool rightToLeft = LocaleSetting::IsRightToLeft();
    if (item.fState & kSelectedAction) {
      // The mark takes 7 to 16 of the column's 22 units. For a row from 1 to 121 the column starts
      // at 1, or at 99 right to left.
      const ZmReal start = rightToLeft ? r.Right() - kCheckColumn : r.Left();
      port->newpath();
      port->moveto(start + 7, r.CenterY());
      port->lineto(start + 10, r.CenterY() + 3.5);
      port->lineto(start + 16, r.CenterY() - 4);
      WidgetDrawing::SetColor(port, text);
      port->setlinewidth(1.6);
      port->stroke();
    }
    // The label's area is 30 narrower than the row (the check column and 8 at the far end); Open
    // allows 38, so the widest label has 8 to spare.
    const ZmRect label = rightToLeft ? ZmRect(r.Left() + 8, r.Top(), r.Right() - kCheckColumn, r.Bottom())
                                     : ZmRect(r.Left() + kCheckColumn, r.Top(), r.Right() - 8, r.Bottom());
    WidgetDrawing::DrawText(port, Shown(item.fLabel), label, MenuFont(), text,
                            rightToLeft ? kJustifyRight : kJustifyLeft);
  }
}

// While Close is running, the menu is in its hands and there is nothing to do here.
void MenuOverlay::OverlayDismissed() {
  if (!gClosing) {
    // The window let the menu go (it closed, or another overlay came).
    gClosing = true;
    // This destroys the object that contains this very overlay, so no member may be used
    // afterwards; gClosing is a global and can still be reset.
    gMenu.reset();
    gClosing = false;
  }
}
}  // namespace

// The old menu is closed before anything can fail, so after a failure no menu is open. Without a
// window the menu still counts as open and can be chosen from, but is not drawn.
bool PopupMenu::Open(const WideString& menu, IZmUnknown* widget, IWindow* window, const ZmPoint& anchor,
                     std::string* failure) {
  Close();
  InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
  if (!actions || !actions->HasMenu(menu)) {
    if (failure) *failure = "there is no menu \"" + menu.GetUTF8String() + "\"";
    return false;
  }
  auto open = std::make_unique<OpenMenu>();
  open->fName = menu;
  if (widget) open->fWidget = InterfacePtr<IZmUnknown>(widget, IID_IUNKNOWN);
  // The items' states are taken at this moment and stay as they are while the menu is open.
  open->fItems = actions->UpdateMenu(menu, widget);
  // At least 120 wide; a label 100 wide makes 100 + 22 + 16 = 138.
  ZmReal width = 120.0;
  for (const auto& item : open->fItems)
    if (!item.IsSeparator())
      width = std::max(width, DrawStringUtils::GetStringWidth(Shown(item.fLabel), MenuFont()) + kCheckColumn + 16.0);
  // For an anchor at (10, 24), a width of 120 and the items item, separator, item, the rows run 26
  // to 46, 46 to 54 and 54 to 74, from x 11 to 131. The frame around them goes from (10, 24) to
  // (132, 76).
  ZmReal y = anchor.Y() + 2.0;
  for (const auto& item : open->fItems) {
    const ZmReal h = item.IsSeparator() ? kSeparatorHeight : kItemHeight;
    open->fRects.emplace_back(anchor.X() + 1.0, y, anchor.X() + 1.0 + width, y + h);
    y += h;
  }
  open->fOverlay.fBounds = ZmRect(anchor.X(), anchor.Y(), anchor.X() + width + 2.0, y + 2.0);
  if (window) {
    // Kept inside the window: moved up or left when it would leave it.
    const ZmRect content = window->GetContentBounds();
    const ZmReal dx = std::min<ZmReal>(0.0, content.Right() - open->fOverlay.fBounds.Right());
    // Both distances are negative or zero, and the larger one is the shorter move, so the menu's
    // top does not pass the window's. In a window from 0 to 200, a menu from 150 to 260 moves by
    // -60; one from 150 to 400 moves by only -150 and starts at the top.
    const ZmReal dy = open->fOverlay.fBounds.Bottom() > content.Bottom()
                          ? std::max(content.Top() - open->fOverlay.fBounds.Top(), content.Bottom() - open->fOverlay.fBounds.Bottom())
                          : 0.0;
    open->fOverlay.fBounds.MoveRel(dx, dy);
    // The rows move with the frame, or clicks would meet the wrong items.
    for (ZmRect& r : open->fRects) r.MoveRel(dx, dy);
    open->fWindow = InterfacePtr<IWindow>(window, IID_IWINDOW);
  }
  // Stored before the window gets the overlay, since DrawOverlay reads the items from gMenu.
  gMenu = std::move(open);
  if (window) {
    InterfacePtr<IControlView> owner(widget, IID_ICONTROLVIEW);
    window->SetOverlay(&gMenu->fOverlay, owner.get());
  }
  return true;
}

bool PopupMenu::IsOpen() { return gMenu != nullptr; }

void PopupMenu::Close() {
  if (!gMenu || gClosing) return;
  gClosing = true;
  // Moved out first, so IsOpen is already false while the window drops the overlay; the menu
  // itself lives until the function returns, after the window has let go.
  std::unique_ptr<OpenMenu> menu = std::move(gMenu);
  // The window may show another overlay by now, and that one must stay.
  if (menu->fWindow && menu->fWindow->GetOverlay() == &menu->fOverlay) menu->fWindow->SetOverlay(nullptr, nullptr);
  gClosing = false;
}

// The reference is good only until the menu closes.
const WideString& PopupMenu::GetOpenMenuName() {
  static const WideString kNone;
  return gMenu ? gMenu->fName : kNone;
}

IWindow* PopupMenu::GetWindow() { return gMenu ? gMenu->fWindow.get() : nullptr; }

const std::vector<IActionManager::ItemState>& PopupMenu::GetItems() {
  static const std::vector<IActionManager::ItemState> kNone;
  return gMenu ? gMenu->fItems : kNone;
}

namespace {
// The rule for a current item: in range, not a separator, and enabled.
bool CanBeCurrent(int32 index) {
  if (!gMenu || index < 0 || index >= static_cast<int32>(gMenu->fItems.size())) return false;
  const auto& item = gMenu->fItems[index];
  return !item.IsSeparator() && (item.fState & kEnabledAction) != 0;
}
}  // namespace

int32 PopupMenu::GetHighlight() { return gMenu ? gMenu->fHighlight : -1; }

void PopupMenu::SetHighlight(int32 index) {
  if (!gMenu) return;
  // A disabled item, a separator or a point outside the items clears the highlight.
  if (!CanBeCurrent(index)) index = -1;
  // Mouse movement within one item comes here repeatedly and needs no redrawing.
  if (index == gMenu->fHighlight) return;
  gMenu->fHighlight = index;
  if (gMenu->fWindow) gMenu->fWindow->Invalidate(gMenu->fOverlay.GetOverlayBounds());
}

// Separators and disabled items do not count as steps. With Open, a separator, a disabled Save and
// Quit, one step down from Open goes past 1 and 2 to Quit at 3, and the next wraps to 0.
void PopupMenu::MoveHighlight(int32 steps) {
  if (!gMenu || steps == 0) return;
  const auto count = static_cast<int32>(gMenu->fItems.size());
  const int32 direction = steps > 0 ? 1 : -1;
  int32 at = gMenu->fHighlight;
  for (int32 moved = 0; moved < std::abs(steps); ++moved) {
    // At most once round the menu: a menu without enabled items has no current one.
    int32 next = at;
    for (int32 tried = 0; tried < count; ++tried) {
      // With nothing current, going down starts at the first item and going up at the last.
      next = next < 0 ? (direction > 0 ? 0 : count - 1) : (next + direction + count) % count;
      if (CanBeCurrent(next)) break;
    }
    // With no enabled item the highlight stays as it is; this also covers an empty menu.
    if (!CanBeCurrent(next)) return;
    at = next;
  }
  SetHighlight(at);
}

ZmRect PopupMenu::ItemRect(int32 index) {
  return gMenu && index >= 0 && index < static_cast<int32>(gMenu->fRects.size()) ? gMenu->fRects[index] : ZmRect();
}

// Finds separators and disabled items too; Choose and SetHighlight sort them out.
int32 PopupMenu::ItemAt(const ZmPoint& p) {
  if (!gMenu) return -1;
  for (std::size_t i = 0; i < gMenu->fRects.size(); ++i)
    if (gMenu->fRects[i].Contains(p)) return static_cast<int32>(i);
  return -1;
}

// The menu closes whatever the index, also when the item is refused, so callers need not close it
// after a failure.
bool PopupMenu::Choose(int32 index, std::string* failure) {
  if (!gMenu) {
    if (failure) *failure = "no menu is open";
    return false;
  }
  const auto& items = gMenu->fItems;
  if (index < 0 || index >= static_cast<int32>(items.size()) || items[index].IsSeparator()) {
    Close();
    if (failure) *failure = "the menu has no item " + std::to_string(index);
    return false;
  }
  // The item and the widget are copied because Close destroys the menu that holds them; the
  // counted pointer keeps the widget until the action is done.
  const IActionManager::ItemState item = items[index];
  InterfacePtr<IZmUnknown> widget = gMenu->fWidget;
  // Closed before the action runs, so that the action may open a menu or dialog of its own.
  Close();
  if ((item.fState & kEnabledAction) == 0) {
    if (failure) *failure = "the menu item \"" + Shown(item.fLabel).GetUTF8String() + "\" is disabled";
    return false;
  }
  InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
  if (!actions || !actions->PerformAction(item.fAction, widget.get())) {
    if (failure) *failure = "the action of \"" + Shown(item.fLabel).GetUTF8String() + "\" could not be performed";
    return false;
  }
  return true;
}

namespace {
// A menu button (kMenuButtonEventHandlerImpl): a click opens its popup menu
// below it (the menu named by its IStringData, else "Popup:" and its widget
// ID) and keeps the mouse; the next click picks an item or closes the menu.
class MenuButtonEventHandler final : public LMControlEventHandler {
public:
  explicit MenuButtonEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool LButtonDn(IEvent* e) override {
    // fOpened alone is not enough: the button's menu may have closed and another one taken its
    // place.
    if (fOpened && PopupMenu::IsOpen() && PopupMenu::GetOpenMenuName() == MenuName()) {
      // The mouse is given back before Choose, as the action may need clicks itself.
      fOpened = false;
      EventUtils::EndMouseTracking(this);
      const int32 item = PopupMenu::ItemAt(e->GetWindowPosition());
      if (item >= 0) PopupMenu::Choose(item, nullptr);
      else PopupMenu::Close();
      return true;
    }
    // Also reached when fOpened is still set but the menu has gone; the click then opens it again.
    if (!IsViewActive()) return LMControlEventHandler::LButtonDn(e);
    IControlView* view = GetView();
    InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
    const ZmRect box = view->GetBBox();
    if (PopupMenu::Open(MenuName(), view, window.get(), ZmPoint(box.Left(), box.Bottom()), nullptr)) {
      fOpened = true;
      EventUtils::BeginMouseTracking(this);
    }
    return true;
  }
  bool LButtonDblClk(IEvent* e) override { return LButtonDn(e); }
  bool LButtonUp(IEvent*) override {
    // The menu went in another way, so the tracking ends here.
    if (fOpened && !PopupMenu::IsOpen()) {
      fOpened = false;
      EventUtils::EndMouseTracking(this);
    }
    return true;
  }

private:
  WideString MenuName() const {
    InterfacePtr<IStringData> name(this, IID_ISTRINGDATA);
    // An empty string counts as no name, and the widget ID decides.
    if (name && !name->GetString().empty()) return name->GetString();
    return ActionUtils::PopupMenuName(GetView()->GetWidgetID());
  }
  bool fOpened = false;
};
}  // namespace

LAYORIA_REGISTER_IMPL(MenuButtonEventHandler, kMenuButtonEventHandlerImpl);

namespace {
// A menu button's look (kMenuButtonViewImpl): its icon when it names one,
// else three short lines above a small arrow; hilited while pressed.
class MenuButtonView final : public LMControlView {
public:
  explicit MenuButtonView(IZmUnknown* boss) : LMControlView(boss) {}
  void Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context->GetPort();
    if (!port || !IsVisible()) return;
    const ZmRect r = GetLocalFrame();
    if (IsHilited()) WidgetDrawing::FillRect(port, r, WidgetDrawing::Color(kInterfaceButtonFace));
    const RGBColor ink = WidgetDrawing::Color(IsEnabled() ? kInterfaceText : kInterfaceDisabledText);
    if (GetRsrcID() != 0) {
      // The offset of 8 centres an icon of 16 units, and floor puts it on whole coordinates.
      port->drawicon(GetRsrcPluginID(), GetRsrcID(), std::floor(r.CenterX() - 8), std::floor(r.CenterY() - 8), !IsEnabled());
      return;
    }
    // In a button of 20 by 20, x is 5 and y is 6: the lines run from 5 to 12 at heights 6, 9 and
    // 12, and the arrow from 13 to 17 with its tip at (15, 12).
    const ZmReal x = std::floor(r.CenterX()) - 5.0, y = std::floor(r.CenterY()) - 4.0;
    for (int i = 0; i < 3; ++i) WidgetDrawing::FillRect(port, ZmRect(x, y + i * 3.0, x + 7.0, y + i * 3.0 + 1.5), ink);
    WidgetDrawing::SetColor(port, ink);
    port->newpath();
    port->moveto(x + 8.0, y + 3.0);
    port->lineto(x + 12.0, y + 3.0);
    port->lineto(x + 10.0, y + 6.0);
    port->closepath();
    port->fill();
  }
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(MenuButtonView, kMenuButtonViewImpl);

}  // namespace layoria
