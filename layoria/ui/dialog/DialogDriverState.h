// What the UI driver knows of dialogs, alerts, file dialogs and progress bars
// while the host runs: the actions and answers given in advance, and the
// records of what came. IDialogDriver (DialogDriver) is its face for tests
// and scripts; the dialogs, CAlert, the file dialogs and the progress bars
// write into it. The run's context keeps it; it is emptied when the run's
// driver goes.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "host/ui/dialog/IDialogDriver.h"
#include "layoria/core/RunRegistry.h"

class IDialog;
class RangeProgressBar;

namespace layoria {

class DialogDriverState final : public RunRegistry {
public:
  // The running context's state, or null.
  static DialogDriverState* Current();
  void Reset();

  // Dialogs.
  void AddDialogAction(RsrcID rsrcID, PluginID plugin, IDialogDriver::DialogAction action);
  int32 CountDialogActions() const { return static_cast<int32>(fActions.size()); }
  bool HasDialogActionFor(const IDialog* dialog) const;
  // Runs the first action given for |dialog|'s resource; false when none.
  bool RunDialogActionFor(IDialog* dialog);
  void NoteDialogOpened(RsrcID rsrcID) { fOpened.push_back(rsrcID); }
  const std::vector<RsrcID>& GetOpenedDialogs() const { return fOpened; }

  // Alerts.
  void QueueAlertAnswer(const AlertAnswer& answer) { fAlertAnswers.push_back(answer); }
  bool TakeAlertAnswer(AlertAnswer* answer);
  int32 CountAlertAnswers() const { return static_cast<int32>(fAlertAnswers.size()); }
  // Adds a record and answers its index (records stay put).
  std::size_t AddAlertRecord(const AlertRecord& record);
  AlertRecord* GetAlertRecord(std::size_t index);
  const std::vector<AlertRecord>& GetAlertRecords() const { return fAlerts; }

  // File dialogs.
  void QueueFileAnswer(const FileAnswer& answer) { fFileAnswers.push_back(answer); }
  bool TakeFileAnswer(FileAnswer* answer);
  int32 CountFileAnswers() const { return static_cast<int32>(fFileAnswers.size()); }
  std::size_t AddFileDialogRecord(const FileDialogRecord& record);
  FileDialogRecord* GetFileDialogRecord(std::size_t index);
  const std::vector<FileDialogRecord>& GetFileDialogRecords() const { return fFileDialogs; }

  // Progress bars: the record of each bar alive.
  void AddProgressRecord(const RangeProgressBar* bar, const ProgressRecord& record);
  ProgressRecord* GetProgressRecord(const RangeProgressBar* bar);
  void EndProgressBar(const RangeProgressBar* bar) { fBars.erase(bar); }
  const std::vector<ProgressRecord>& GetProgressRecords() const { return fProgress; }

  // A failure of modal input: recorded and raised as a debug assertion.
  void Fail(const std::string& what);
  const std::vector<std::string>& GetFailures() const { return fFailures; }

private:
  struct PendingAction {
    RsrcID fRsrcID = 0;
    PluginID fPlugin = 0;
    IDialogDriver::DialogAction fAction;
  };
  std::deque<PendingAction> fActions;
  std::vector<RsrcID> fOpened;
  std::deque<AlertAnswer> fAlertAnswers;
  std::vector<AlertRecord> fAlerts;
  std::deque<FileAnswer> fFileAnswers;
  std::vector<FileDialogRecord> fFileDialogs;
  std::vector<ProgressRecord> fProgress;
  std::map<const RangeProgressBar*, std::size_t> fBars;  // compared only, never followed
  std::vector<std::string> fFailures;
};

}  // namespace layoria
