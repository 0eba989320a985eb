// A running host with the widget tests' views (views/widgets.json) and the
// tests' own implementations: a plug-in view that reads
// fields of its own, event handlers that log, and an observer that logs.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/core/CObserver.h"
#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"
#include "host/ui/IControlView.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/LMControlView.h"
#include "tests/support/TestViews.h"
#include "tests/support/ViewsTest.h"

namespace ui_widgets_test {

constexpr PluginID kTestPluginID = 0x7E00;
constexpr ClassID kTestSwatchWidgetBoss = 0x7E01;
constexpr ClassID kTestObserverBoss = 0x7E05;
constexpr ClassID kTestModalLoopBoss = 0x7E06;
constexpr InterfaceID IID_ITESTCOUNTER = 0x7E20;

// The views of views/widgets.json.
constexpr RsrcID kDialogView = 100;
constexpr RsrcID kRoutingView = 101;
constexpr RsrcID kSwatchView = 102;
constexpr RsrcID kMultiLineView = 103;

// Widgets of the dialog view.
constexpr WidgetID kNameEditWID = 11;
constexpr WidgetID kRowsEditWID = 13;
constexpr WidgetID kHiddenDataCheckWID = 14;
constexpr WidgetID kProfileDropDownWID = 16;
constexpr WidgetID kAllPagesRadioWID = 18;
constexpr WidgetID kRangeRadioWID = 19;
constexpr WidgetID kRangeEditWID = 20;

// A plug-in's view: two fields of its own after the host's ("data"), and it
// draws a row of |fColumns| boxes with its label.
class TestSwatchView : public LMControlView {
public:
  explicit TestSwatchView(IZmUnknown* boss) : LMControlView(boss) {}
  void ReadWrite(IZmStream* stream, ImplementationID id) override;
  void Draw(IGraphicsContext* context) override;
  int32 fColumns = 0;
  ZmString fLabel;
  int32 fDrawCount = 0;
};

// A persistent interface of a plug-in on the same widget ("interfaceData").
class ITestCounter : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITESTCOUNTER };
  virtual int32 Get() const = 0;
};

// Everything the logging handlers and observers saw, as "3:LButtonDn" or
// "change 1896 on 1538 from 14".
std::vector<std::string>& Log();
// The widgets whose logging handlers say they handled an event.
std::set<WidgetID>& Handling();
// The widget whose logging handler starts mouse tracking on a button down
// (0: none).
WidgetID& Tracking();

class TestObserver : public CObserver {
public:
  explicit TestObserver(IZmUnknown* boss) : CObserver(boss) {}
  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void*) override;
  void Attach(const IZmUnknown* widget, ProtocolID protocol) { AttachTo(widget, protocol); }
};

// When the widget it observes announces a change, it waits in a loop, as a
// modal dialog does, taking the driver's input until the dialog's check box
// (kHiddenDataCheckWID) is ticked.
class ModalLoopObserver : public CObserver {
public:
  explicit ModalLoopObserver(IZmUnknown* boss) : CObserver(boss) {}
  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void*) override;
  void Attach(const IZmUnknown* widget, ProtocolID protocol) { AttachTo(widget, protocol); }
  int32 fStepsInLoop = 0;
  bool fBoxWasTicked = false;
};

class UIWidgetsTest : public testsupport::ViewsTest {
protected:
  UIWidgetsTest() : ViewsTest("ui_widgets", kTestPluginID) {}
  void SetUp() override;
  void HostStarted() override;
  void HostStopping() override;

  // Opens |view| of the test resources in a new front window.
  InterfacePtr<IWindow> Open(RsrcID view, const char* title = "Widget test") {
    return testsupport::OpenView(kTestPluginID, view, title);
  }
  // A new observer attached to widget |id| for |protocol|.
  void Observe(WidgetID id, ProtocolID protocol);
  // The log entries since the last call.
  std::vector<std::string> TakeLog();

  static std::string CompiledResources() { return testsupport::CompiledViews("ui_widgets"); }
  static std::string OutputFolder() { return testsupport::OutputFolder("ui_widgets"); }

  std::vector<InterfacePtr<IZmUnknown>> fObservers;
};

}  // namespace ui_widgets_test
