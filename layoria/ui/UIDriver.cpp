/*
 * Drives the front window as a user would and reads back what it shows. Widget commands turn an id
 * into a point with GetClickPoint, then send mouse events through Send, which updates all windows
 * after each one; typing goes to the keyboard focus the same way. A failed check stores its reason
 * with Fail and answers false. The readers query a widget's interfaces and leave defaults for
 * those it lacks.
 */
#include "layoria/ui/UIDriver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "host/core/IObjectModel.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/ILayoutView.h"
#include "host/doc/IPageList.h"
#include "host/doc/ISelectionManager.h"
#include "host/ui/GraphicsContext.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITip.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/IdleTask.h"
#include "host/ui/LMDropDownListView.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IScrollBarData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/UIRuntime.h"
#include "layoria/ui/Window.h"
#include "layoria/ui/WindowList.h"
#include "layoria/ui/WindowsPicture.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"

namespace layoria {

LAYORIA_REGISTER_IMPL(UIDriver, kUIDriverImpl);

namespace {
// Ids from 0x10000 up are written in hexadecimal, smaller ones in decimal: 65535 stays 65535,
// 65536 becomes 0x10000.
std::string IDText(WidgetID id) {
  std::ostringstream out;
  if (id >= 0x10000) out << "0x" << std::hex << std::uppercase << id;
  else out << id;
  return out.str();
}

std::string PointText(const ZmPoint& p) {
  std::ostringstream out;
  out << "(" << p.X() << ", " << p.Y() << ")";
  return out.str();
}

// What |widget| draws on the selection colour: it is drawn on a recording
// port, and the texts whose middle lies on a fill in that colour (drawn
// before them) are read top to bottom, then left to right.
std::vector<WideString> HighlightedTexts(IControlView* widget) {
  RecordingGraphicsPort port;
  {
    // The inner scope ends the context before the recorded operations are read.
    GraphicsContext context(&port, widget->GetLocalFrame());
    widget->Draw(&context);
  }
  RGBColor selection;
  InterfaceColors::GetInterfaceColor(kInterfaceSelectionBackground, selection);
  // The part left after clipping, so fills and texts that are clipped away altogether are ignored.
  auto visible = [](const DrawingOp& op) {
    ZmRect box = op.fDeviceBounds;
    if (op.fClipped) box.Intersect(op.fClip);
    return box;
  };
  std::vector<ZmRect> highlights;
  std::vector<std::pair<ZmRect, WideString>> found;
  for (const DrawingOp& op : port.GetOps()) {
    if ((op.fKind == DrawingOp::Kind::kFill || op.fKind == DrawingOp::Kind::kEOFill) && op.GetColor() == selection) {
      if (const ZmRect box = visible(op); !box.IsEmpty()) highlights.push_back(box);
    } else if (op.fKind == DrawingOp::Kind::kText) {
      const ZmRect box = visible(op);
      if (box.IsEmpty()) continue;
      const ZmPoint middle = op.fDeviceBounds.GetCenter();
      // Holds only the fills recorded so far, so one painted later over the text does not count as
      // its background.
      for (const ZmRect& highlight : highlights) {
        if (!highlight.Contains(middle)) continue;
        found.emplace_back(op.fDeviceBounds, op.fText);
        break;
      }
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    // Rounding puts the texts of one row together: centres at 9.8 and 10.2 both become 10, and the
    // left edge then decides.
    const ZmReal ay = std::round(a.first.CenterY()), by = std::round(b.first.CenterY());
    return ay != by ? ay < by : a.first.Left() < b.first.Left();
  });
  std::vector<WideString> texts;
  for (const auto& [box, text] : found) texts.push_back(text);
  return texts;
}

// Answers null at the top of the tree and for an object without IWidgetParent, which ends the
// loops that climb with it.
IZmUnknown* ParentOf(const IZmUnknown* widget) {
  InterfacePtr<IWidgetParent> up(widget, IID_IWIDGETPARENT);
  return up ? up->GetParent() : nullptr;
}

// Compares IUnknown pointers, because different interfaces of one widget may have different
// addresses. An object counts as inside itself.
bool IsInside(const IZmUnknown* candidate, const IZmUnknown* ancestor) {
  InterfacePtr<IZmUnknown> target(ancestor, IID_IUNKNOWN);
  for (const IZmUnknown* at = candidate; at; at = ParentOf(at)) {
    InterfacePtr<IZmUnknown> boss(at, IID_IUNKNOWN);
    if (boss == target) return true;
  }
  return false;
}

WideString Shown(ZmString text) {
  text.Translate();
  return text;
}
}  // namespace

UIDriver::UIDriver(IZmUnknown* boss) : CZmUnknown<IUIDriver>(boss) {}
UIDriver::~UIDriver() = default;

// Gives a plain pointer without a reference of its own; null when the driver boss has no driver or
// one of another class.
UIDriver* UIDriver::Instance() {
  InterfacePtr<IUIDriver> driver(UIRuntime::GetDriverBoss(), IID_IUIDRIVER);
  return dynamic_cast<UIDriver*>(driver.get());
}

// Answers false so that a command can store its reason and return in one statement.
bool UIDriver::Fail(const std::string& why) {
  fFailure = why;
  return false;
}

IWindow* UIDriver::QueryFrontWindow() const { return WindowUtils::QueryFrontWindow(); }

// Records the failure itself, so callers only test for null.
Window* UIDriver::Front() {
  InterfacePtr<IWindow> window(QueryFrontWindow());
  Window* w = Window::From(window.get());  // the list of open windows keeps it
  if (!w) Fail("no window is open");
  return w;
}

// Null both without a window and without the widget, and no failure is recorded; the commands word
// their own.
IControlView* UIDriver::FindWidget(WidgetID widgetID) const {
  InterfacePtr<IWindow> window(QueryFrontWindow());
  InterfacePtr<IPanelControlData> panel(window, IID_IPANELCONTROLDATA);
  return panel ? panel->FindWidget(widgetID) : nullptr;
}

// Updating after each event lets the next one meet the state the last one left. The result is true
// whether or not the window used the event.
bool UIDriver::Send(Window* window, IEvent e) {
  window->DispatchEvent(e);
  WindowList::UpdateAll();
  return true;
}

// Finds a point where a click would reach the widget itself. It fails for a widget that is absent,
// hidden, outside the window's content or covered at its centre.
bool UIDriver::GetClickPoint(WidgetID widgetID, ZmPoint* point) {
  Window* window = Front();
  if (!window) return false;
  IControlView* widget = FindWidget(widgetID);
  if (!widget) return Fail("no widget " + IDText(widgetID) + " in the front window");
  if (!WidgetUtils::IsShown(widget)) return Fail("widget " + IDText(widgetID) + " is hidden");
  // Uses the visible part, so a half-scrolled widget is hit where it shows. The centre is rounded
  // down: edges at 10 and 25 give 17.
  const ZmRect box = ZmRect::Intersection(WidgetUtils::GetVisibleBBox(widget), window->GetContentBounds());
  if (box.IsEmpty()) return Fail("widget " + IDText(widgetID) + " lies outside the window");
  const ZmPoint centre(std::floor(box.CenterX()), std::floor(box.CenterY()));
  // The overlay is tested before the widget tree. Unlike the other failures, this one still sets
  // the point.
  if (WindowOverlay* overlay = window->GetOverlay(); overlay && overlay->GetOverlayBounds().Contains(centre)) {
    *point = centre;
    return Fail("widget " + IDText(widgetID) + " is covered by an open list at " + PointText(centre));
  }
  IControlView* hit = WidgetUtils::FindWidgetAt(window->GetBoss(), centre);
  // A hit on a child of the widget counts as a hit on the widget.
  if (!hit || !IsInside(hit, widget))
    return Fail("widget " + IDText(widgetID) + " is covered by widget " + IDText(hit ? hit->GetWidgetID() : 0) +
                " at " + PointText(centre));
  *point = centre;
  return true;
}

bool UIDriver::Click(WidgetID widgetID, EventModifiers modifiers) {
  ZmPoint point;
  return GetClickPoint(widgetID, &point) && ClickAt(point, modifiers);
}

// The move comes first, as with a real mouse, so the window knows the pointer's place before the
// button goes down.
bool UIDriver::ClickAt(const ZmPoint& p, EventModifiers modifiers) {
  Window* window = Front();
  if (!window) return false;
  Send(window, IEvent(IEvent::kMouseMove, p, modifiers));
  Send(window, IEvent(IEvent::kLButtonDn, p, modifiers));
  return Send(window, IEvent(IEvent::kLButtonUp, p, modifiers));
}

bool UIDriver::DoubleClick(WidgetID widgetID, EventModifiers modifiers) {
  ZmPoint point;
  return GetClickPoint(widgetID, &point) && DoubleClickAt(point, modifiers);
}

// A full first click, then kLButtonDblClk in place of the second down; the second pair carries a
// click count of 2.
bool UIDriver::DoubleClickAt(const ZmPoint& p, EventModifiers modifiers) {
  Window* window = Front();
  if (!window) return false;
  Send(window, IEvent(IEvent::kMouseMove, p, modifiers));
  Send(window, IEvent(IEvent::kLButtonDn, p, modifiers));
  Send(window, IEvent(IEvent::kLButtonUp, p, modifiers));
  IEvent second(IEvent::kLButtonDblClk, p, modifiers);
  second.SetClickCount(2);
  Send(window, second);
  IEvent up(IEvent::kLButtonUp, p, modifiers);
  up.SetClickCount(2);
  return Send(window, up);
}

bool UIDriver::Drag(const ZmPoint& from, const ZmPoint& to, EventModifiers modifiers, int32 steps) {
  Window* window = Front();
  if (!window) return false;
  // Keeps the division below from meeting zero and guarantees one drag event.
  steps = std::max(1, steps);
  Send(window, IEvent(IEvent::kMouseMove, from, modifiers));
  Send(window, IEvent(IEvent::kLButtonDn, from, modifiers));
  // Starts at 1 because the press was at |from|: with 4 steps from x 0 to 10, the drags come at
  // 2.5, 5, 7.5 and 10.
  for (int32 i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    Send(window, IEvent(IEvent::kMouseDrag, from + (to - from) * t, modifiers));
  }
  return Send(window, IEvent(IEvent::kLButtonUp, to, modifiers));
}

bool UIDriver::DragWidget(WidgetID widgetID, const ZmPoint& to, EventModifiers modifiers) {
  ZmPoint from;
  return GetClickPoint(widgetID, &from) && Drag(from, to, modifiers);
}

bool UIDriver::MoveMouseTo(const ZmPoint& p) {
  Window* window = Front();
  return window && Send(window, IEvent(IEvent::kMouseMove, p, kNoModifiers));
}

bool UIDriver::Wheel(const ZmPoint& p, int32 delta, EventModifiers modifiers) {
  Window* window = Front();
  if (!window) return false;
  Send(window, IEvent(IEvent::kMouseMove, p, modifiers));
  return Send(window, IEvent::Wheel(p, delta, modifiers));
}

bool UIDriver::WheelOver(WidgetID widgetID, int32 delta, EventModifiers modifiers) {
  ZmPoint point;
  return GetClickPoint(widgetID, &point) && Wheel(point, delta, modifiers);
}

bool UIDriver::KeyStroke(Window* window, VirtualKey key, EventModifiers modifiers, UTF32TextChar character) {
  Send(window, IEvent::Key(IEvent::kKeyDown, key, character, modifiers));
  return Send(window, IEvent::Key(IEvent::kKeyUp, key, character, modifiers));
}

bool UIDriver::TypeText(const WideString& text) {
  Window* window = Front();
  if (!window) return false;
  for (int32 i = 0; i < text.CharCount(); ++i) {
    // Asked again for every character, since a key such as Tab may move or drop the focus.
    if (!window->GetKeyFocus()) return Fail("no widget has the keyboard focus to type into");
    const UTF32TextChar c = text[i];
    // Line feed and tab are sent as the Return and Tab keys with no character; of the rest, only A
    // to Z carry Shift.
    if (c == U'\n') KeyStroke(window, kVirtualReturnKey, kNoModifiers, 0);
    else if (c == U'\t') KeyStroke(window, kVirtualTabKey, kNoModifiers, 0);
    else KeyStroke(window, kVirtualCharKey, c >= U'A' && c <= U'Z' ? kShiftModifier : kNoModifiers, c);
    // The rest of the text is dropped, and the call still counts as a success.
    if (Front() != window) break;  // a key closed the window
  }
  return true;
}

bool UIDriver::PressKey(VirtualKey key, EventModifiers modifiers, UTF32TextChar character) {
  Window* window = Front();
  // The character matters only for kVirtualCharKey; other keys send 0.
  return window && KeyStroke(window, key, modifiers, key == kVirtualCharKey ? character : 0);
}

// Chooses by clicking, not by setting the selection: it checks the item, opens the list if it is
// closed, clicks the row and confirms that the controller took it.
bool UIDriver::PickListItem(WidgetID widgetID, int32 index) {
  IControlView* widget = FindWidget(widgetID);
  auto* list = dynamic_cast<LMDropDownListView*>(widget);
  if (!widget) return Fail("no widget " + IDText(widgetID) + " in the front window");
  InterfacePtr<IStringListControlData> items(widget, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> controller(widget, IID_IDROPDOWNLISTCONTROLLER);
  if (!list || !items || !controller) return Fail("widget " + IDText(widgetID) + " is not a drop-down list");
  if (index < 0 || index >= items->Length())
    return Fail("drop-down " + IDText(widgetID) + " has " + std::to_string(items->Length()) + " items, not item " +
                std::to_string(index));
  // Refused before the list is opened, so a failed choice leaves the widget untouched.
  if (items->IsSeparator(index) || !controller->IsItemEnabled(index))
    return Fail("item " + std::to_string(index) + " of drop-down " + IDText(widgetID) + " cannot be chosen");
  if (!WidgetUtils::IsEnabledInHierarchy(widget)) return Fail("drop-down " + IDText(widgetID) + " is disabled");
  if (!list->IsListOpen() && !Click(widgetID)) return false;
  if (!list->IsListOpen()) return Fail("drop-down " + IDText(widgetID) + " did not open its list");
  const ZmRect bounds = list->GetListBounds();
  // The middle of the row, counted from 2 points below the list's top edge: if rows were 20 high,
  // item 2 would be clicked 2 + 2.5 * 20 = 52 below the top.
  const ZmPoint row(std::floor(bounds.CenterX()),
                    std::floor(bounds.Top() + 2.0 + (index + 0.5) * LMDropDownListView::kItemHeight));
  if (!ClickAt(row)) return false;
  // A list that stays open or another selection means that the click did not choose the item.
  if (list->IsListOpen() || controller->GetSelected() != index)
    return Fail("drop-down " + IDText(widgetID) + " did not take item " + std::to_string(index));
  return true;
}

// Compares translated texts and hands the first match to the index overload, which makes the
// remaining checks.
bool UIDriver::PickListItem(WidgetID widgetID, const WideString& itemText) {
  IControlView* widget = FindWidget(widgetID);
  InterfacePtr<IStringListControlData> items(widget, IID_ISTRINGLISTCONTROLDATA);
  if (!items) return Fail("widget " + IDText(widgetID) + " is not a drop-down list");
  for (int32 i = 0; i < items->Length(); ++i)
    if (Shown(items->GetString(i)) == itemText) return PickListItem(widgetID, i);
  return Fail("drop-down " + IDText(widgetID) + " has no item \"" + itemText.GetUTF8String() + "\"");
}

WidgetReading UIDriver::ReadWidget(WidgetID widgetID) const {
  WidgetReading reading;
  reading.fWidgetID = widgetID;
  IControlView* widget = FindWidget(widgetID);
  if (!widget) return reading;
  reading.fFound = true;
  reading.fVisible = WidgetUtils::IsShown(widget);
  reading.fEnabled = WidgetUtils::IsEnabledInHierarchy(widget);
  reading.fBBox = widget->GetBBox();
  InterfacePtr<IEventHandler> handler(widget, IID_IEVENTHANDLER);
  InterfacePtr<IWindow> window(QueryFrontWindow());
  // The focus belongs to an event handler, so the widget's handler is compared, not the widget.
  reading.fHasKeyFocus = handler && window && window->GetKeyFocus() == handler.get();
  InterfacePtr<ITriStateControlData> state(widget, IID_ITRISTATECONTROLDATA);
  if (state) reading.fTriState = state->GetState();
  InterfacePtr<IStringListControlData> items(widget, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> controller(widget, IID_IDROPDOWNLISTCONTROLLER);
  if (items)
    for (int32 i = 0; i < items->Length(); ++i) reading.fItems.push_back(Shown(items->GetString(i)));
  if (controller) reading.fSelectedIndex = controller->GetSelected();
  InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
  // Text data comes first; a list widget without it reads as its selected item's text.
  if (text) reading.fText = Shown(text->GetString());
  else if (items && controller && controller->GetSelected() >= 0) reading.fText = reading.fItems[controller->GetSelected()];
  InterfacePtr<IScrollBarData> bar(widget, IID_ISCROLLBARDATA);
  // The flag tells a bar standing at 0 from a widget with no bar.
  reading.fHasValue = bar != nullptr;
  if (bar) reading.fValue = bar->GetValue();
  InterfacePtr<IPanorama> panorama(widget, IID_IPANORAMA);
  reading.fScrolls = panorama != nullptr;
  // The sign is turned round: an offset of -30 reads as position 30.
  if (panorama) reading.fScrollPosition = -panorama->GetScrollOffset_neg();
  return reading;
}

LayoutReading UIDriver::ReadLayoutView() const {
  LayoutReading reading;
  Utils<ILayoutUIUtils> layout;
  // Without the layout utilities or a front view, the reading comes back with fFound not set.
  InterfacePtr<ILayoutView> view(layout ? layout->QueryFrontView() : nullptr);
  if (!view) return reading;
  reading.fFound = true;
  reading.fPageIndex = view->GetCurrentPageIndex();
  InterfacePtr<IPageList> pages(view->GetDocument(), IID_IPAGELIST);
  if (pages) reading.fPageName = pages->GetPageName(reading.fPageIndex);
  InterfacePtr<ISelectionManager> selection(view, IID_ISELECTIONMANAGER);
  if (selection) reading.fSelectedFrames = selection->GetSelectedFrames();
  return reading;
}

std::vector<WideString> UIDriver::ReadHighlightedTexts(WidgetID widgetID) const {
  IControlView* widget = FindWidget(widgetID);
  return widget ? HighlightedTexts(widget) : std::vector<WideString>();
}

ZmString UIDriver::GetTipAt(const ZmPoint& p) const {
  InterfacePtr<IWindow> window(QueryFrontWindow());
  if (!window) return ZmString();
  // Climbs from the widget found at the point; an empty tip passes the question on to the parent.
  for (const IZmUnknown* at = WidgetUtils::FindWidgetAt(window.get(), p); at; at = ParentOf(at)) {
    InterfacePtr<ITip> tip(at, IID_ITIP);
    if (!tip) continue;
    ZmString text = tip->GetTipText(p);
    if (!text.empty()) return text;
  }
  return ZmString();
}

// Climbs as GetTipAt does, and the first non-empty cursor wins; the host's arrow is the answer
// when there is none or no window.
CursorSpec UIDriver::GetCursorAt(const ZmPoint& p, EventModifiers modifiers) const {
  InterfacePtr<IWindow> window(QueryFrontWindow());
  for (const IZmUnknown* at = window ? WidgetUtils::FindWidgetAt(window.get(), p) : nullptr; at; at = ParentOf(at)) {
    InterfacePtr<ICursorProvider> provider(at, IID_ICURSORPROVIDER);
    if (!provider) continue;
    CursorSpec cursor = provider->GetCursor(p, modifiers);
    if (!cursor.IsEmpty()) return cursor;
  }
  return CursorSpec{kArrowCursorID, kHostCursorPluginID, {}, 0, 0};
}

ZmString UIDriver::GetValidationMessage() const { return UIRuntime::GetValidationMessage(); }
void UIDriver::ClearValidationMessage() { UIRuntime::ClearValidationMessage(); }

int32 UIDriver::PumpIdle(int32 maxPasses) {
  const int32 passes = IdleTasks::RunUntilSettled(maxPasses);
  WindowList::UpdateAll();
  return passes;
}

bool UIDriver::TakePicture(const std::string& pngPath) {
  Window* window = Front();
  if (!window) return false;
  std::string error;
  if (!window->WritePNG(pngPath, &error)) return Fail(error);
  return true;
}

bool UIDriver::TakeWindowsPicture(const std::string& pngPath) {
  std::string error;
  // Fail runs only when the write answers false, and it keeps the result false.
  return WindowsPicture::WriteOpenWindows(pngPath, &error) || Fail(error);
}

bool UIDriver::RunNextInput() {
  if (!fSource) return Fail("no input is waiting");
  return fSource->RunNextStep();
}

}  // namespace layoria

// Instance gives a borrowed pointer, so a reference is added for the caller, who has to release
// it.
IUIDriver* QueryUIDriver() {
  layoria::UIDriver* driver = layoria::UIDriver::Instance();
  if (!driver) return nullptr;
  driver->AddRef();
  return driver;
}
