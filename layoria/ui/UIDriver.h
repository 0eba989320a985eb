// The host's UI driver (kUIDriverImpl on kUIDriverBoss, see
// host/ui/IUIDriver.h). One exists while the session runs.
#pragma once

#include <string>

#include "host/core/CZmUnknown.h"
#include "host/ui/IUIDriver.h"

namespace layoria {

// Used here only as a pointer, so the full type is needed just where the driver is implemented.
class Window;

class UIDriver final : public CZmUnknown<IUIDriver> {
public:
  explicit UIDriver(IZmUnknown* boss);
  ~UIDriver() override;

  // The driver of the running host (made on first use, kept by UIRuntime;
  // not counted).
  static UIDriver* Instance();

  IWindow* QueryFrontWindow() const override;
  IControlView* FindWidget(WidgetID widgetID) const override;
  bool Click(WidgetID widgetID, EventModifiers modifiers = kNoModifiers) override;
  bool ClickAt(const ZmPoint& windowPoint, EventModifiers modifiers = kNoModifiers) override;
  bool DoubleClick(WidgetID widgetID, EventModifiers modifiers = kNoModifiers) override;
  bool DoubleClickAt(const ZmPoint& windowPoint, EventModifiers modifiers = kNoModifiers) override;
  bool Drag(const ZmPoint& from, const ZmPoint& to, EventModifiers modifiers = kNoModifiers, int32 steps = 4) override;
  bool DragWidget(WidgetID widgetID, const ZmPoint& to, EventModifiers modifiers = kNoModifiers) override;
  bool MoveMouseTo(const ZmPoint& windowPoint) override;
  bool Wheel(const ZmPoint& windowPoint, int32 delta, EventModifiers modifiers = kNoModifiers) override;
  bool WheelOver(WidgetID widgetID, int32 delta, EventModifiers modifiers = kNoModifiers) override;
  bool GetClickPoint(WidgetID widgetID, ZmPoint* point) override;
  bool TypeText(const WideString& text) override;
  bool PressKey(VirtualKey key, EventModifiers modifiers = kNoModifiers, UTF32TextChar character = 0) override;
  bool PickListItem(WidgetID widgetID, int32 index) override;
  bool PickListItem(WidgetID widgetID, const WideString& itemText) override;
  WidgetReading ReadWidget(WidgetID widgetID) const override;
  std::vector<WideString> ReadHighlightedTexts(WidgetID widgetID) const override;
  LayoutReading ReadLayoutView() const override;
  ZmString GetTipAt(const ZmPoint& windowPoint) const override;
  CursorSpec GetCursorAt(const ZmPoint& windowPoint, EventModifiers modifiers = kNoModifiers) const override;
  ZmString GetValidationMessage() const override;
  void ClearValidationMessage() override;
  int32 PumpIdle(int32 maxPasses = 10000) override;
  bool TakePicture(const std::string& pngPath) override;
  const std::string& GetLastFailure() const override { return fFailure; }
  void SetInputSource(UIInputSource* source) override { fSource = source; }
  UIInputSource* GetInputSource() const override { return fSource; }
  bool RunNextInput() override;
  // A picture of the front document window with the other open windows
  // (panels, dialogs) beside it (WindowsPicture).
  bool TakeWindowsPicture(const std::string& pngPath);

private:
  bool Fail(const std::string& why);
  // The front window's host implementation; fails when there is none.
  Window* Front();
  // Returns true in every case, so it can end an action.
  bool Send(Window* window, IEvent e);
  bool KeyStroke(Window* window, VirtualKey key, EventModifiers modifiers, UTF32TextChar character);

  // Holds the latest reason and is not cleared by a later success.
  std::string fFailure;
  UIInputSource* fSource = nullptr;
};

}  // namespace layoria
