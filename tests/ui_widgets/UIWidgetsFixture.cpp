/*
 * Supplies the widget tests' own plug-in view, counter, logging event handler and two observers,
 * and installs them in the running host. The event handlers and TestObserver append to one shared
 * log, which a test takes and empties through TakeLog. Two more shared values, Handling and
 * Tracking, decide by widget ID what a handler answers and whether it starts mouse tracking. All
 * three outlive a single test, so SetUp resets them before the base class's set-up runs.
 */
#include "tests/ui_widgets/UIWidgetsFixture.h"

#include <sstream>

#include "host/core/CZmUnknown.h"
#include "host/core/ISubject.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/WindowUtils.h"
#include "layoria/core/ObjectModel.h"
#include "tests/support/Install.h"

namespace ui_widgets_test {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
std::set<WidgetID>& Handling() {
  static std::set<WidgetID> handling;
  return handling;
}
WidgetID& Tracking() {
  static WidgetID tracking = 0;
  return tracking;
}

// The base view's fields come first, then the count, then the label, and a resource's "data" must
// list its values in that order. The same calls serve reading and writing.
void TestSwatchView::ReadWrite(IZmStream* stream, ImplementationID id) {
  LMControlView::ReadWrite(stream, id);
  stream->XferInt32(fColumns);
  stream->XferZmString(fLabel);
}

void TestSwatchView::Draw(IGraphicsContext* context) {
  // Counted before the port check, so a call without a port still adds one.
  ++fDrawCount;
  IGraphicsPort* port = context->GetPort();
  if (!port) return;
  for (int32 i = 0; i < fColumns; ++i) {
    port->setrgbcolor(0.2 * i, 0.4, 0.8);
    port->rectfill(4 + i * 20, 4, 16, 16);
  }
  // Translate changes the string in place, so it works on a copy and fLabel keeps what ReadWrite
  // stores.
  ZmString label = fLabel;
  label.Translate();
  DrawStringUtils::DrawString(port, label, 4, 40, InterfaceFonts::GetFont(kDialogWindowFont), RGBColor{0, 0, 0});
}

namespace {
constexpr ImplementationID kTestSwatchViewImpl = 0x7E10;
constexpr ImplementationID kTestCounterImpl = 0x7E11;
constexpr ImplementationID kTestLoggingEHImpl = 0x7E12;
constexpr ImplementationID kTestObserverImpl = 0x7E13;
constexpr ImplementationID kTestModalLoopImpl = 0x7E14;

class TestCounter final : public CZmUnknown<ITestCounter> {
public:
  explicit TestCounter(IZmUnknown* boss) : CZmUnknown<ITestCounter>(boss) {}
  int32 Get() const override { return fValue; }
  void ReadWrite(IZmStream* stream, ImplementationID) { stream->XferInt32(fValue); }

private:
  // Stays -1 until ReadWrite runs, so another value shows that the interface data was read.
  int32 fValue = -1;
};

// Logs every event as "WIDGET:Event"; handles it when its widget is in
// Handling().
class TestLoggingEH final : public LMControlEventHandler {
public:
  explicit TestLoggingEH(IZmUnknown* boss) : LMControlEventHandler(boss) {}
  bool LButtonDn(IEvent* e) override {
    const bool handled = Note("LButtonDn", e);
    // Tracking depends on Tracking() alone: it starts even when the event is reported as not
    // handled.
    if (GetView()->GetWidgetID() == Tracking()) EventUtils::BeginMouseTracking(this);
    return handled;
  }
  bool LButtonUp(IEvent* e) override {
    if (EventUtils::IsMouseTracking(this)) EventUtils::EndMouseTracking(this);
    return Note("LButtonUp", e);
  }
  bool LButtonDblClk(IEvent* e) override { return Note("LButtonDblClk", e); }
  bool MouseDrag(IEvent* e) override { return Note("MouseDrag", e); }
  bool MouseWheel(IEvent* e) override { return Note("MouseWheel", e); }
  bool KeyDown(IEvent* e) override { return Note("KeyDown", e); }

private:
  bool Note(const char* what, IEvent*) {
    const WidgetID id = GetView()->GetWidgetID();
    Log().push_back(std::to_string(id) + ":" + what);
    return Handling().count(id) != 0;
  }
};

}  // namespace

void TestObserver::Update(ChangeID change, ISubject* subject, ProtocolID protocol, void*) {
  InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
  std::ostringstream entry;
  entry << "change " << change << " on " << protocol << " from " << (view ? view->GetWidgetID() : 0);
  Log().push_back(entry.str());
}

void ModalLoopObserver::Update(ChangeID, ISubject*, ProtocolID, void*) {
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  // The box is tested first, so no input is taken once it is ticked. The loop also ends when
  // RunNextInput returns false, so the box is read again afterwards to tell the two endings apart.
  while (driver->ReadWidget(kHiddenDataCheckWID).fTriState != ITriStateControlData::kSelected && driver->RunNextInput())
    ++fStepsInLoop;
  fBoxWasTicked = driver->ReadWidget(kHiddenDataCheckWID).fTriState == ITriStateControlData::kSelected;
}

void UIWidgetsTest::SetUp() {
  Log().clear();
  Handling().clear();
  Tracking() = 0;
  HostTest::SetUp();
}

void UIWidgetsTest::HostStarted() {
  layoria::ObjectModel& model = App().GetObjectModel();
  testsupport::Install<TestSwatchView>(model, kTestPluginID, kTestSwatchViewImpl);
  testsupport::Install<TestCounter>(model, kTestPluginID, kTestCounterImpl);
  testsupport::Install<TestLoggingEH>(model, kTestPluginID, kTestLoggingEHImpl);
  testsupport::Install<TestObserver>(model, kTestPluginID, kTestObserverImpl);
  testsupport::Install<ModalLoopObserver>(model, kTestPluginID, kTestModalLoopImpl);
  ViewsTest::HostStarted();
}

void UIWidgetsTest::HostStopping() {
  fObservers.clear();
  ViewsTest::HostStopping();
}

void UIWidgetsTest::Observe(WidgetID id, ProtocolID protocol) {
  InterfacePtr<IZmUnknown> observer(::CreateObject(kTestObserverBoss, IID_IUNKNOWN));
  InterfacePtr<IObserver> part(observer, IID_IOBSERVER);
  static_cast<TestObserver*>(part.get())->Attach(Widget(id), protocol);
  // The reference is held until HostStopping, so the observer outlives this call.
  fObservers.push_back(observer);
}

std::vector<std::string> UIWidgetsTest::TakeLog() {
  std::vector<std::string> log = std::move(Log());
  // A moved-from vector has no promised contents, so it is cleared explicitly.
  Log().clear();
  return log;
}

}  // namespace ui_widgets_test
