// IUIDriver: the host's input. It drives the user interface as a person
// would: it points, clicks, drags, turns the wheel, types and presses keys
// in the front window, picks list items, reads what widgets show, pumps idle
// time and takes pictures. Tests use it directly; `layoria run SCRIPT` runs
// a script of the same steps (docs/views.md, "Scripts").
//
// Widgets are named by widget ID and looked for in the front window (all
// levels). Every action answers whether it could be done; when not,
// GetLastFailure says why ("no widget 0x20B6A in the front window", "widget
// 1538 is hidden", "widget 1538 is covered by widget 7 at (40, 20)").
// After each action the open windows are brought up to date, as a desktop
// does between events.
//
// A modal loop (a dialog that waits for the user) takes its input from the
// driver's input source: RunNextInput runs the next step the source has.
#pragma once

#include <string>
#include <vector>

#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"
#include "host/core/ZmRect.h"
#include "host/core/ZmString.h"
#include "host/ui/ICursorProvider.h"
#include "host/ui/IEvent.h"
#include "host/ui/UIIDs.h"

class IControlView;
class IWindow;

// What a widget shows, as a person reads it.
struct WidgetReading {
  bool fFound = false;
  WidgetID fWidgetID = kInvalidWidgetID;
  bool fVisible = false;   // shown: it and its ancestors are visible
  bool fEnabled = false;   // it and its ancestors are enabled
  bool fHasKeyFocus = false;
  ZmRect fBBox;            // window content coordinates
  WideString fText;        // its text as drawn (translated); the selected item of a drop-down
  int32 fTriState = -1;    // 0, 1, 2 for tri-state widgets, -1 otherwise
  int32 fSelectedIndex = -1;
  std::vector<WideString> fItems;  // list items as drawn
  // A scroll bar's value; a scrolled view's position (its panorama's).
  bool fHasValue = false;
  int32 fValue = 0;
  bool fScrolls = false;
  ZmPoint fScrollPosition;
};

// What the front document window shows of its document: the page in view
// and the frames selected in its layout view.
struct LayoutReading {
  bool fFound = false;       // a document window is open
  int32 fPageIndex = -1;     // the page in view
  WideString fPageName;      // its name, as the document numbers it ("iv", "3")
  std::vector<uint32> fSelectedFrames;  // in the order they were selected
};

// Where the next input comes from while a modal loop waits.
class HOST_API UIInputSource {
public:
  virtual ~UIInputSource() = default;
  // Runs the next step; false when there is none left (or it failed).
  virtual bool RunNextStep() = 0;
};

class IUIDriver : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IUIDRIVER };

  // The window the driver works in (the front window), new reference.
  virtual IWindow* QueryFrontWindow() const = 0;
  // The widget |widgetID| in the front window (not counted), or null.
  virtual IControlView* FindWidget(WidgetID widgetID) const = 0;

  // The mouse. A widget is clicked at the centre of its visible part.
  virtual bool Click(WidgetID widgetID, EventModifiers modifiers = kNoModifiers) = 0;
  virtual bool ClickAt(const ZmPoint& windowPoint, EventModifiers modifiers = kNoModifiers) = 0;
  virtual bool DoubleClick(WidgetID widgetID, EventModifiers modifiers = kNoModifiers) = 0;
  virtual bool DoubleClickAt(const ZmPoint& windowPoint, EventModifiers modifiers = kNoModifiers) = 0;
  // Button down at |from|, drags through |steps| points to |to|, button up.
  virtual bool Drag(const ZmPoint& from, const ZmPoint& to, EventModifiers modifiers = kNoModifiers,
                    int32 steps = 4) = 0;
  virtual bool DragWidget(WidgetID widgetID, const ZmPoint& to, EventModifiers modifiers = kNoModifiers) = 0;
  virtual bool MoveMouseTo(const ZmPoint& windowPoint) = 0;
  virtual bool Wheel(const ZmPoint& windowPoint, int32 delta, EventModifiers modifiers = kNoModifiers) = 0;
  virtual bool WheelOver(WidgetID widgetID, int32 delta, EventModifiers modifiers = kNoModifiers) = 0;
  // The centre of the widget's visible part (window content coordinates);
  // false when it cannot be clicked (missing, hidden, covered).
  virtual bool GetClickPoint(WidgetID widgetID, ZmPoint* point) = 0;

  // The keyboard: characters go to the widget with the keyboard focus.
  virtual bool TypeText(const WideString& text) = 0;
  virtual bool PressKey(VirtualKey key, EventModifiers modifiers = kNoModifiers, UTF32TextChar character = 0) = 0;

  // Lists: opens the drop-down and clicks the item, as a person does.
  virtual bool PickListItem(WidgetID widgetID, int32 index) = 0;
  virtual bool PickListItem(WidgetID widgetID, const WideString& itemText) = 0;

  // Reading.
  virtual WidgetReading ReadWidget(WidgetID widgetID) const = 0;
  // The texts the widget draws on the selection colour (the selected rows of
  // a list that draws its own), top to bottom and left to right; the widget
  // is drawn to find them.
  virtual std::vector<WideString> ReadHighlightedTexts(WidgetID widgetID) const = 0;
  // The front document window's layout view (the active context's).
  virtual LayoutReading ReadLayoutView() const = 0;
  // The tool tip and the cursor with the mouse at |windowPoint|.
  virtual ZmString GetTipAt(const ZmPoint& windowPoint) const = 0;
  virtual CursorSpec GetCursorAt(const ZmPoint& windowPoint, EventModifiers modifiers = kNoModifiers) const = 0;
  // The last message an edit box gave when it refused its text (translated),
  // empty when none since the last call of ClearValidationMessage.
  virtual ZmString GetValidationMessage() const = 0;
  virtual void ClearValidationMessage() = 0;

  // Idle time: passes of the idle tasks until none has work (at most
  // |maxPasses|); the passes run.
  virtual int32 PumpIdle(int32 maxPasses = 10000) = 0;

  // A PNG picture of the front window.
  virtual bool TakePicture(const std::string& pngPath) = 0;

  virtual const std::string& GetLastFailure() const = 0;

  // Input for modal loops (not owned; null for none).
  virtual void SetInputSource(UIInputSource* source) = 0;
  virtual UIInputSource* GetInputSource() const = 0;
  // Runs the source's next step; false when there is no source or no step.
  virtual bool RunNextInput() = 0;

protected:
  ~IUIDriver() override = default;
};

// The driver of the running application, with a new reference; null before
// the session starts.
HOST_API IUIDriver* QueryUIDriver();
