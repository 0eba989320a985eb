// IDialogDriver: what the UI driver does with dialogs, alerts, file dialogs,
// menus and progress bars. It sits on the UI driver's boss:
//
//   InterfacePtr<IUIDriver> driver(QueryUIDriver());          // adopts the reference
//   InterfacePtr<IDialogDriver> dialogs(driver, IID_IDIALOGDRIVER);  // queries its boss
//   dialogs->OnDialog(5000, [&](IDialog*) { driver->TypeText(...); driver->Click(kOKButtonWidgetID); });
//   dialogs->QueueAlertAnswer(AlertAnswer::Button(2));
//   dialogs->QueueFileAnswer(FileAnswer::Choose(LYFile("/tmp/report.html")));
//
// A modal dialog that waits (IDialog::WaitForDialog) first runs the actions
// given for its resource, one per wait, in the order they were given; an
// alert takes the next alert answer; a file dialog the next file answer.
// Then the driver's input source is asked for steps. A dialog that can get no
// input at all is closed as cancelled and a failure is recorded (with a debug
// assertion): an alert that nobody answered is a failure the test sees.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/ZmString.h"
#include "host/ui/dialog/DialogIDs.h"
#include "host/ui/dialog/SysFileList.h"

class IDialog;

// How to answer an alert.
struct AlertAnswer {
  int16 fButton = 1;            // the button to press (1 to 3); 0: the close box
  WideString fButtonText;       // when not empty: the button that shows this text
  bool fCheckDontShowAgain = false;
  static AlertAnswer Button(int16 button, bool dontShowAgain = false) { return {button, {}, dontShowAgain}; }
  static AlertAnswer Labelled(const WideString& text, bool dontShowAgain = false) { return {0, text, dontShowAgain}; }
};

// One alert as it came.
struct AlertRecord {
  enum Outcome : int32 {
    kAnswered = 0,      // an answer of the queue or of the input source pressed a button
    kSuppressed = 1,    // not shown: the user asked not to see it again
    kNotShown = 2,      // not shown: alerts are switched off
    kUnanswered = 3,    // shown, and nobody answered: a failure
  };
  WideString fMessage;                // as shown (translated)
  std::vector<WideString> fButtons;   // the buttons' texts as shown, button 1 first
  int16 fDefaultButton = 0;
  int16 fCancelButton = 0;
  int32 fIcon = 0;
  int32 fSuppressID = 0;              // warnings with a "don't show again" box; 0 otherwise
  bool fHasDontShowAgain = false;
  Outcome fOutcome = kAnswered;
  int16 fResult = 0;                  // what the alert answered its caller
};

// How to answer a file dialog.
struct FileAnswer {
  bool fCancel = false;
  SysFileList fFiles;                 // the file(s) to choose; the folder of the first is gone to
  int32 fFilterIndex = -1;            // -1: leave the file type
  static FileAnswer Choose(const LYFile& file) { return {false, {file}, -1}; }
  static FileAnswer Cancel() { return {true, {}, -1}; }
};

struct FileDialogRecord {
  int32 fKind = 0;                    // FileDialogSpec::Kind
  WideString fTitle;                  // as shown
  std::vector<WideString> fFilters;   // "description (pattern)"
  LYFile fFolder;                     // where it started
  WideString fProposedName;
  int32 fOptions = 0;
  bool fConfirmed = false;
  SysFileList fChosen;
};

struct ProgressRecord {
  WideString fTitle;
  int32 fMinimum = 0;
  int32 fMaximum = 0;
  int32 fLastPosition = 0;
  WideString fLastItem;
  int32 fUpdates = 0;
  bool fEnded = false;
};

// A menu item as the user sees it.
struct MenuItemReading {
  ActionID fActionID = 0;
  WideString fLabel;  // translated; empty for a separator
  int32 fState = 0;   // 0 disabled, 1 enabled, 3 enabled and checked
  bool fSeparator = false;
};

class IDialogDriver : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDIALOGDRIVER };

  // Dialogs. |action| runs when a dialog of resource |rsrcID| waits for the
  // user (of any plug-in when |plugin| is 0).
  using DialogAction = std::function<void(IDialog* dialog)>;
  virtual void OnDialog(RsrcID rsrcID, DialogAction action, PluginID plugin = 0) = 0;
  virtual int32 CountPendingDialogActions() const = 0;
  // Runs the actions of open dialogs that nobody waits for (a menu action
  // opened one and returned); the action manager calls it after an action.
  virtual void ServiceOpenDialogs() = 0;
  // Clicks the front dialog's close box, which acts as its Cancel button
  // (an observer may ask first and keep it open); false when none is open.
  virtual bool CloseFrontDialog() = 0;
  // Every dialog that opened since the last ClearRecords, in order (resource IDs).
  virtual std::vector<RsrcID> GetOpenedDialogs() const = 0;

  // Alerts.
  virtual void QueueAlertAnswer(const AlertAnswer& answer) = 0;
  virtual int32 CountQueuedAlertAnswers() const = 0;
  virtual std::vector<AlertRecord> GetAlertRecords() const = 0;

  // File dialogs.
  virtual void QueueFileAnswer(const FileAnswer& answer) = 0;
  virtual int32 CountQueuedFileAnswers() const = 0;
  virtual std::vector<FileDialogRecord> GetFileDialogRecords() const = 0;

  // Progress bars, in the order they started.
  virtual std::vector<ProgressRecord> GetProgressRecords() const = 0;

  // Menus. An application menu (by name, "Main:Type"), or the popup menu of
  // a menu button of the front window (by widget ID), is opened with the
  // states and labels its action components give; false with
  // GetLastFailure when there is no such menu.
  virtual bool OpenApplicationMenu(const WideString& menuName) = 0;
  virtual bool OpenPopupMenu(WidgetID menuButton) = 0;
  // The front panel's menu (IPanelMgr).
  virtual bool OpenPanelMenu(WidgetID panelWidgetID) = 0;
  virtual bool IsMenuOpen() const = 0;
  virtual std::vector<MenuItemReading> ReadOpenMenu() const = 0;
  // Chooses an item of the open menu (by its label as shown, or by action);
  // false when it is missing or disabled. The menu closes.
  virtual bool ChooseMenuItem(const WideString& label) = 0;
  virtual bool ChooseMenuAction(ActionID action) = 0;
  virtual void CloseMenu() = 0;

  // Why the last menu operation failed.
  virtual const std::string& GetLastFailure() const = 0;

  // Failures of modal input: an alert nobody answered, a dialog that waited
  // for input that never came, an answer that could not be given.
  virtual std::vector<std::string> GetFailures() const = 0;
  // Forgets every record, failure, queued answer and pending action.
  virtual void ClearRecords() = 0;

protected:
  ~IDialogDriver() override = default;
};

namespace DialogDriverUtils {
// The running session's dialog driver (new reference), null without a session.
HOST_API IDialogDriver* QueryDialogDriver();
}  // namespace DialogDriverUtils
