/*
 * Starts a fresh host for each test and supplies the views, handlers and observers that the tests
 * watch. The test views are compiled once per suite; SetUp then starts the application, installs
 * the implementations below and loads the compiled file, after which Open can build windows from
 * it. Handlers and observers report through the shared Log(), while tests steer the handlers
 * through Handling() and Tracking(). SetUp resets all three, so nothing carries over from one test
 * to the next.
 */
#include "tests/ui_widgets/UIWidgetsFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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
#include "layoria/core/HostImplementations.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/ui/ViewFactory.h"

namespace fs = std::filesystem;

namespace uitest {

// A static inside the function is built on first use, so no order of initialization between source
// files matters. Callers get a reference and change the one shared log.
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

// The order of the calls is the data format: the host's fields come first, then the columns, then
// the label. Changing it here without changing the view's data would misread every field that
// follows.
void TestSwatchView::ReadWrite(IZmStream* stream, ImplementationID id) {
  LMControlView::ReadWrite(stream, id);
  stream->XferInt32(fColumns);
  stream->XferZmString(fLabel);
}

void TestSwatchView::Draw(IGraphicsContext* context) {
  // Counted before the port is checked, so a call without a port counts as well.
  ++fDrawCount;
  IGraphicsPort* port = context->GetPort();
  if (!port) return;
  for (int32 i = 0; i < fColumns; ++i) {
    // Box i starts at 4 + 20 * i and is 16 wide, which leaves gaps of 4: box 2 covers 44 to 60.
    // Red grows by 0.2 a box and reaches 1.0 at box 5.
    port->setrgbcolor(0.2 * i, 0.4, 0.8);
    port->rectfill(4 + i * 20, 4, 16, 16);
  }
  // Translate changes the string in place, so it works on a copy and fLabel keeps the text that
  // was read.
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
  // Overrides nothing: ITestCounter has no such method. The class is tied to persistence by the
  // Persist function that InstallPersistent registers for it.
  void ReadWrite(IZmStream* stream, ImplementationID) { stream->XferInt32(fValue); }

private:
  // Starts at -1, so a counter whose data was never read can be told from one that read 0.
  int32 fValue = -1;
};

// Logs every event as "WIDGET:Event"; handles it when its widget is in
// Handling().
class TestLoggingEH final : public LMControlEventHandler {
public:
  explicit TestLoggingEH(IZmUnknown* boss) : LMControlEventHandler(boss) {}
  bool LButtonDn(IEvent* e) override {
    const bool handled = Note("LButtonDn", e);
    // Tracking depends on Tracking() alone, not on whether the event counts as handled, so tests
    // can set the two independently.
    if (GetView()->GetWidgetID() == Tracking()) EventUtils::BeginMouseTracking(this);
    return handled;
  }
  bool LButtonUp(IEvent* e) override {
    // The button may come up without this handler having begun to track, hence the check.
    if (EventUtils::IsMouseTracking(this)) EventUtils::EndMouseTracking(this);
    return Note("LButtonUp", e);
  }
  bool LButtonDblClk(IEvent* e) override { return Note("LButtonDblClk", e); }
  bool MouseDrag(IEvent* e) override { return Note("MouseDrag", e); }
  bool MouseWheel(IEvent* e) override { return Note("MouseWheel", e); }
  bool KeyDown(IEvent* e) override { return Note("KeyDown", e); }

private:
  // The entry is logged whether or not the event is handled, so the log shows each handler an
  // event reached, including those that declined it.
  bool Note(const char* what, IEvent*) {
    const WidgetID id = GetView()->GetWidgetID();
    Log().push_back(std::to_string(id) + ":" + what);
    return Handling().count(id) != 0;
  }
};

// For classes with stored data, such as TestSwatchView and TestCounter: Persist<T> is registered
// along with the functions for creation, destruction and size.
template <class T>
void InstallPersistent(ObjectModel& model, ImplementationID id) {
  model.InstallImplementationFactory(kTestPluginID, id, &HostImplementations::Create<T>,
                                     &HostImplementations::Destroy<T>, &HostImplementations::Size<T>,
                                     &HostImplementations::Persist<T>, nullptr, nullptr);
}

// Passes null in place of the persist function, for handlers and observers that have no data to
// read.
template <class T>
void InstallPlain(ObjectModel& model, ImplementationID id) {
  model.InstallImplementationFactory(kTestPluginID, id, &HostImplementations::Create<T>,
                                     &HostImplementations::Destroy<T>, &HostImplementations::Size<T>, nullptr,
                                     nullptr, nullptr);
}
}  // namespace

void TestObserver::Update(ChangeID change, ISubject* subject, ProtocolID protocol, void*) {
  // A subject without a control view is logged as widget 0.
  InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
  std::ostringstream entry;
  entry << "change " << change << " on " << protocol << " from " << (view ? view->GetWidgetID() : 0);
  Log().push_back(entry.str());
}

void ModalLoopObserver::Update(ChangeID, ISubject*, ProtocolID, void*) {
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  // The box is tested first, so no step is taken once it is ticked and the remaining steps stay
  // with the script. RunNextInput returning false ends the loop too, and such a call is not
  // counted.
  while (driver->ReadWidget(kHiddenDataCheckWID).fTriState != ITriStateControlData::kSelected && driver->RunNextInput())
    ++fStepsInLoop;
  // Read again because the loop has two exits, and only one of them means that the box was ticked.
  fBoxWasTicked = driver->ReadWidget(kHiddenDataCheckWID).fTriState == ITriStateControlData::kSelected;
}

std::string UIWidgetsTest::OutputFolder() {
  const fs::path folder = fs::path(PRELUMEN_BINARY_DIR) / "test-output" / "ui_widgets";
  fs::create_directories(folder);
  return folder.string();
}

std::string UIWidgetsTest::CompiledResources() { return OutputFolder() + "/widgets.lyrsrc"; }

void UIWidgetsTest::SetUpTestSuite() {
  // The test views are compiled as the host's resources are: with lyrc and
  // the ID names of the SDK's headers.
  std::string command = std::string("\"") + PRELUMEN_BINARY_DIR + "/bin/lyrc\" --output \"" + CompiledResources() + "\"";
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(PRELUMEN_SOURCE_DIR) / "host")) {
    const std::string name = entry.path().filename().string();
    // The length test keeps size() - 5 from wrapping around for short names. For a name of 12
    // characters the comparison starts at index 7 and covers the last five.
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "IDs.h") == 0) command += " --ids \"" + entry.path().string() + "\"";
  }
  command += std::string(" \"") + PRELUMEN_SOURCE_DIR + "/tests/ui_widgets/views\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

void UIWidgetsTest::SetUp() {
  // Some tests raise assertions on purpose and look them up with WasRaised, so they are recorded
  // without being printed.
  DebugAssertions::SetPrinting(false);
  DebugAssertions::Clear();
  Log().clear();
  Handling().clear();
  Tracking() = 0;
  // The process ID in the name keeps test programs that run at the same time out of each other's
  // state.
  fSession = (fs::temp_directory_path() / ("ui_widgets_" + std::to_string(::getpid()))).string();
  ApplicationOptions options;
  options.fStateFolder = fSession;
  options.fLoadDefaultPlugIns = false;
  std::string error;
  fApplication = Application::Start(options, &error);
  ASSERT_TRUE(fApplication) << error;
  ObjectModel& model = fApplication->GetObjectModel();
  // Installed before the resource file is loaded and before any view is built, since the test
  // widgets need these factories to create their parts.
  InstallPersistent<TestSwatchView>(model, kTestSwatchViewImpl);
  InstallPersistent<TestCounter>(model, kTestCounterImpl);
  InstallPlain<TestLoggingEH>(model, kTestLoggingEHImpl);
  InstallPlain<TestObserver>(model, kTestObserverImpl);
  InstallPlain<ModalLoopObserver>(model, kTestModalLoopImpl);
  PluginID owner = 0;
  ASSERT_TRUE(ViewFactory::LoadResourceFile(CompiledResources(), &owner, &error)) << error;
  // Open looks for views under kTestPluginID, and the factories above are registered under it, so
  // the file must belong to the same plug-in.
  ASSERT_EQ(owner, kTestPluginID);
  fDriver.reset(QueryUIDriver());
  ASSERT_TRUE(fDriver);
}

void UIWidgetsTest::TearDown() {
  // Observers, driver and windows belong to the running host, so they are released before the
  // application is.
  fObservers.clear();
  fDriver.reset();
  WindowUtils::CloseAllWindows();
  fApplication.reset();
  std::error_code ec;
  // With an error code given, a failure to remove the folder is not thrown and cannot disturb the
  // test's result.
  fs::remove_all(fSession, ec);
  DebugAssertions::Clear();
}

InterfacePtr<IWindow> UIWidgetsTest::Open(RsrcID view, const char* title) {
  std::string error;
  InterfacePtr<IControlView> content = ViewFactory::CreateView(kTestPluginID, view, "en_US", &error);
  // EXPECT is used because gtest's ASSERT macros return without a value, which a function with a
  // result does not allow.
  EXPECT_TRUE(content) << error;
  InterfacePtr<IWindow> window(WindowUtils::CreateWindowForView(content.get(), ZmString(title, ZmString::kNoTranslate)));
  if (window) window->Open();
  return window;
}

IControlView* UIWidgetsTest::Widget(WidgetID id) const { return fDriver->FindWidget(id); }

void UIWidgetsTest::Observe(WidgetID id, ProtocolID protocol) {
  InterfacePtr<IZmUnknown> observer(::CreateObject(kTestObserverBoss, IID_IUNKNOWN));
  InterfacePtr<IObserver> part(observer, IID_IOBSERVER);
  static_cast<TestObserver*>(part.get())->Attach(Widget(id), protocol);
  // Keeps the observer alive until TearDown; the local pointers release it when this method
  // returns.
  fObservers.push_back(observer);
}

std::vector<std::string> UIWidgetsTest::TakeLog() {
  std::vector<std::string> log = std::move(Log());
  // A moved-from vector is valid but its content is unspecified, so it is cleared to make sure the
  // next call starts from an empty log.
  Log().clear();
  return log;
}

}  // namespace uitest
