// A host test of user interface: after every start the views of a test
// folder (tests/NAME/views) are loaded and the UI driver is at hand; before
// every stop the driver is let go and every window closed.
//
//   class MyWidgetTest : public testsupport::ViewsTest {
//   protected:
//     MyWidgetTest() : ViewsTest("my_widgets", kMyTestPluginID) {}
//     void HostStarted() override {
//       testsupport::Install<MyView>(App().GetObjectModel(), kMyTestPluginID, kMyViewImpl);
//       ViewsTest::HostStarted();
//     }
//   };
#pragma once

#include <string>

#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IUIDriver.h"
#include "tests/support/HostTest.h"

namespace testsupport {

class ViewsTest : public HostTest {
protected:
  ViewsTest(std::string testFolder, PluginID owner, HostSettings settings = {});

  void HostStarted() override;
  void HostStopping() override;

  // The widget |id| of the front window (not counted), or null.
  IControlView* Widget(WidgetID id) const { return fDriver ? fDriver->FindWidget(id) : nullptr; }

  InterfacePtr<IUIDriver> fDriver;

private:
  std::string fTestFolder;
  PluginID fOwner;
};

}  // namespace testsupport
