// A running host with the dialog tests' views and classes (views/dialogs.json)
// and the tests' implementations: a dialog controller
// that validates and applies, an observer that asks before cancelling, panel
// controllers and creators, a dialog creator, action components, an action
// filter and a panel view with a minimum size.
#pragma once

#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "tests/support/DialogHarness.h"
#include "tests/support/TestViews.h"
#include "tests/support/ViewsTest.h"

namespace ui_dialogs_test {

constexpr PluginID kTestPluginID = 0x7D00;
constexpr ClassID kTestDialogCreatorBoss = 0x7D06;
constexpr ServiceID kTestDialogService = 0x7D10;

// Views.
constexpr RsrcID kNameDialogView = 200;
constexpr RsrcID kPlainDialogView = 201;
constexpr RsrcID kSelectableDialogView = 210;
constexpr RsrcID kMenuButtonWindowView = 250;

// Widgets of the name dialog.
constexpr WidgetID kNameWID = 301;
constexpr WidgetID kCopiesWID = 302;
constexpr WidgetID kEmbedWID = 303;
// Panels of the selectable dialog and a widget on each.
constexpr WidgetID kSummaryPanelWID = 0x7D50;
constexpr WidgetID kFontsPanelWID = 0x7D51;
constexpr WidgetID kLinksPanelWID = 0x7D52;
constexpr WidgetID kHiddenDataWID = 0x7D60;
constexpr WidgetID kFontNameWID = 0x7D61;
// The window with a menu button, and the panel.
constexpr WidgetID kMenuButtonWID = 0x7D65;
constexpr WidgetID kChecksPanelWID = 0x7D70;

// Actions of the test menus.
constexpr ActionID kShowChecksAction = 0x7D01;
constexpr ActionID kPackageAction = 0x7D02;
constexpr ActionID kRowsAction = 0x7D03;
constexpr ActionID kTogglePanelAction = 0x7D10;  // its menu names a retired component; the filter reroutes it

// What the test implementations saw and do; reset for every test.
struct TestState {
  // The name dialog's stored values (what InitializeDialogFields shows and ApplyDialogFields stores).
  std::string fName = "Untitled";
  int32 fCopies = 1;
  bool fEmbed = false;
  int32 fApplied = 0;
  WidgetID fAppliedBy = 0;
  int32 fCancelled = 0;
  int32 fClosing = 0;
  bool fAskBeforeCancel = false;  // the observer asks with an alert before Cancel closes
  // Panel controllers: initialisations and applications per panel widget ID.
  std::vector<WidgetID> fPanelsInitialized;
  std::vector<WidgetID> fPanelsApplied;
  bool fFontNameRequired = false;  // the Fonts panel refuses an empty font name
  // Menus.
  bool fChecksShown = false;
  bool fPackagingForbidden = false;
  int32 fRows = 25;
  std::vector<std::string> fPerformed;   // "action@widget" as performed
  std::vector<std::string> fUpdated;     // the widget each update was for ("none" for an application menu)
  int32 fRetiredComponentAsked = 0;
  // The panel's observer.
  int32 fPanelAttached = 0;
  int32 fPanelDetached = 0;
};
TestState& State();

class DialogsTest : public testsupport::ViewsTest {
protected:
  DialogsTest() : ViewsTest("ui_dialogs", kTestPluginID) {}
  void SetUp() override;
  void HostStarted() override;
  void HostStopping() override;

  // Opens a view of the test resources in a window of its own.
  InterfacePtr<IWindow> OpenWindow(RsrcID view, const char* title) {
    return testsupport::OpenView(kTestPluginID, view, title);
  }
  static std::string OutputFolder() { return testsupport::OutputFolder("ui_dialogs"); }

  InterfacePtr<IDialogDriver> fDialogs;
};

}  // namespace ui_dialogs_test
