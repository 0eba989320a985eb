// An event from the user: a mouse button, a mouse move or drag, the wheel, or
// a key. Positions are in the window's content coordinates (see
// IControlView::GetBBox); WidgetUtils::WindowToView turns them into a view's
// own coordinates.
//
// Not a boss interface: the host makes one for each event and hands it to
// the event handlers for the length of the call.
#pragma once

#include "host/core/WideString.h"
#include "host/core/ZmPoint.h"
#include "host/core/ZmTypes.h"

// Modifier keys held during an event (bits).
using EventModifiers = int32;
constexpr EventModifiers kNoModifiers = 0;
constexpr EventModifiers kShiftModifier = 0x1;
constexpr EventModifiers kControlModifier = 0x2;
constexpr EventModifiers kAltModifier = 0x4;

// Keys. Characters (letters, digits and punctuation of the main keyboard,
// the space) come as kVirtualCharKey with the character; the numeric
// keypad's keys have codes of their own, so that a handler can treat keypad
// 8 as the up arrow's twin.
enum VirtualKey : int32 {
  kVirtualNullKey = 0,
  kVirtualCharKey = 1,
  kVirtualUpArrowKey = 10,
  kVirtualDownArrowKey,
  kVirtualLeftArrowKey,
  kVirtualRightArrowKey,
  kVirtualPageUpKey,
  kVirtualPageDownKey,
  kVirtualHomeKey,
  kVirtualEndKey,
  kVirtualReturnKey,
  kVirtualEnterKey,  // the keypad's Return
  kVirtualTabKey,
  kVirtualEscapeKey,
  kVirtualBackspaceKey,
  kVirtualDeleteKey,
  kVirtualNumpad0Key = 40,  // the keypad's digits: 0 to 9 in order
  kVirtualNumpad9Key = 49,
};

class IEvent {
public:
  enum EventType : int32 {
    kLButtonDn,
    kLButtonUp,
    kLButtonDblClk,
    kMouseMove,  // no button held
    kMouseDrag,  // the left button held
    kMouseWheel,
    kKeyDown,
    kKeyUp,
  };

  IEvent(EventType type, const ZmPoint& position, EventModifiers modifiers)
      : fType(type), fPosition(position), fModifiers(modifiers) {}
  static IEvent Key(EventType type, VirtualKey key, UTF32TextChar character, EventModifiers modifiers) {
    IEvent e(type, ZmPoint(), modifiers);
    e.fKey = key;
    e.fChar = character;
    return e;
  }
  static IEvent Wheel(const ZmPoint& position, int32 delta, EventModifiers modifiers) {
    IEvent e(kMouseWheel, position, modifiers);
    e.fWheelDelta = delta;
    return e;
  }

  EventType GetType() const { return fType; }
  // Where the mouse is, in window content coordinates.
  ZmPoint GetWindowPosition() const { return fPosition; }
  EventModifiers GetModifiers() const { return fModifiers; }
  bool ShiftKeyDown() const { return (fModifiers & kShiftModifier) != 0; }
  bool ControlKeyDown() const { return (fModifiers & kControlModifier) != 0; }
  bool AltKeyDown() const { return (fModifiers & kAltModifier) != 0; }
  // 1 for a click, 2 for the second click of a double-click.
  int32 GetClickCount() const { return fClickCount; }
  void SetClickCount(int32 count) { fClickCount = count; }
  // Wheel units; positive turns away from the user (scrolls up).
  int32 GetWheelDelta() const { return fWheelDelta; }
  VirtualKey GetVirtualKey() const { return fKey; }
  // The character of kVirtualCharKey; 0 for the other keys.
  UTF32TextChar GetChar() const { return fChar; }
  // Whether the key is |arrow| or its keypad twin (8 up, 2 down, 4 left,
  // 6 right, 9 page up, 3 page down, 7 home, 1 end); Return's twin is Enter.
  bool IsKey(VirtualKey key) const;

private:
  EventType fType;
  ZmPoint fPosition;
  EventModifiers fModifiers;
  int32 fClickCount = 1;
  int32 fWheelDelta = 0;
  VirtualKey fKey = kVirtualNullKey;
  UTF32TextChar fChar = 0;
};

inline bool IEvent::IsKey(VirtualKey key) const {
  if (fKey == key) return true;
  auto pad = [](int digit) { return static_cast<VirtualKey>(kVirtualNumpad0Key + digit); };
  switch (key) {
    case kVirtualUpArrowKey: return fKey == pad(8);
    case kVirtualDownArrowKey: return fKey == pad(2);
    case kVirtualLeftArrowKey: return fKey == pad(4);
    case kVirtualRightArrowKey: return fKey == pad(6);
    case kVirtualPageUpKey: return fKey == pad(9);
    case kVirtualPageDownKey: return fKey == pad(3);
    case kVirtualHomeKey: return fKey == pad(7);
    case kVirtualEndKey: return fKey == pad(1);
    case kVirtualReturnKey: return fKey == kVirtualEnterKey;
    case kVirtualEnterKey: return fKey == kVirtualReturnKey;
    default: return false;
  }
}
