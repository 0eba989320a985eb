// A dialog under test. It is made from its view resource by the host's
// dialog manager, opened, and driven through the UI driver while it waits
// for the user as a modal dialog does; its widgets are read by widget ID
// and it is pictured as `layoria shot` pictures a view.
//
//   testsupport::DialogHarness dialog(kMyPluginID, kMyDialogRsrcID);
//   dialog.Run([](testsupport::DialogHarness& d) {
//     EXPECT_EQ(d.Text(kNameWID), "Untitled");
//     ASSERT_TRUE(d.Click(kNameWID));
//     d.Type("Catalogue");
//     d.Click(kOKButtonWidgetID);
//   });
//   EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
//
// The steps are the user's part: when they leave the dialog open, nobody
// answers it, so it is closed as cancelled and the failure is recorded
// (Failures()). Reading and driving work in the front window: the dialog
// while it waits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/InterfacePtr.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/dialog/IDialogDriver.h"

namespace testsupport {

class DialogHarness {
public:
  // A new dialog of view |view| of |plugin|'s resources (not open yet).
  DialogHarness(PluginID plugin, RsrcID view, IDialog::DialogType type = IDialog::kMovableModal);
  // A dialog made elsewhere, by a dialog creator for one.
  explicit DialogHarness(InterfacePtr<IDialog> dialog);
  // Closes the dialog (as its close box does) when it is still open.
  ~DialogHarness();
  DialogHarness(const DialogHarness&) = delete;
  DialogHarness& operator=(const DialogHarness&) = delete;

  explicit operator bool() const { return fDialog != nullptr; }
  IDialog* Dialog() const { return fDialog.get(); }
  IUIDriver* Driver() const { return fDriver.get(); }
  IDialogDriver* Dialogs() const { return fDialogs.get(); }

  // Opens the dialog and waits as a modal dialog does; |steps| run once
  // while it waits.
  using Steps = std::function<void(DialogHarness&)>;
  void Run(const Steps& steps);
  // Opens it without waiting (a modeless dialog, or to look at it first).
  void Open();

  // Driving. Each fails with the driver's reason.
  ::testing::AssertionResult Click(WidgetID widget);
  ::testing::AssertionResult Type(const std::string& text);  // into the widget with the keyboard focus
  ::testing::AssertionResult Key(VirtualKey key, EventModifiers modifiers = kNoModifiers, UTF32TextChar character = 0);
  ::testing::AssertionResult Pick(WidgetID widget, const std::string& item);

  // Reading: what the widget shows, as a person reads it.
  WidgetReading Read(WidgetID widget) const;
  std::string Text(WidgetID widget) const;    // as drawn; the selected item of a drop-down
  int32 State(WidgetID widget) const;         // ITriStateControlData's; -1 for other widgets
  bool Enabled(WidgetID widget) const;
  bool Visible(WidgetID widget) const;
  bool Focused(WidgetID widget) const;
  std::vector<std::string> Items(WidgetID widget) const;
  int32 SelectedIndex(WidgetID widget) const;

  // A PNG picture of the dialog's window: its title bar, frame and widgets.
  ::testing::AssertionResult SavePicture(const std::string& pngPath) const;

  // How it ended.
  bool IsOpen() const;
  IDialog::Dismissal Dismissal() const;
  bool OKFlag() const;  // the dialog's OK flag (IID_IDIALOGOKFLAG)
  // The dialog driver's failures: a dialog or alert that nobody answered.
  std::vector<std::string> Failures() const;

private:
  ::testing::AssertionResult Done(bool worked) const;

  InterfacePtr<IDialog> fDialog;
  InterfacePtr<IUIDriver> fDriver;
  InterfacePtr<IDialogDriver> fDialogs;
};

}  // namespace testsupport
