/*
 * Holds what was handed in ahead of the host's dialogs, alerts and file dialogs, and the records
 * of those that came. Actions are matched by resource and used once, answers are taken in the
 * order they were queued, and records are appended and later looked up by index. A progress bar's
 * record is found through a map from the bar to its index, so ending a bar drops the map entry and
 * leaves the record.
 */
#include "layoria/ui/dialog/DialogDriverState.h"

#include "host/core/DebugAssert.h"
#include "host/ui/dialog/IDialog.h"
#include "layoria/core/RunContext.h"

namespace layoria {

LAYORIA_RUN_REGISTRY(DialogDriverState, RunRank::kDialogs);

DialogDriverState* DialogDriverState::Current() { return RunContext::Find<DialogDriverState>(); }

void DialogDriverState::Reset() { *this = DialogDriverState(); }

void DialogDriverState::AddDialogAction(RsrcID rsrcID, PluginID plugin, IDialogDriver::DialogAction action) {
  fActions.push_back(PendingAction{rsrcID, plugin, std::move(action)});
}

// A pending action whose plug-in is 0 matches its resource ID in every plug-in. RunDialogActionFor
// must keep to the same rule, or the two would disagree.
bool DialogDriverState::HasDialogActionFor(const IDialog* dialog) const {
  for (const PendingAction& pending : fActions)
    if (pending.fRsrcID == dialog->GetRsrcID() && (pending.fPlugin == 0 || pending.fPlugin == dialog->GetRsrcPluginID()))
      return true;
  return false;
}

bool DialogDriverState::RunDialogActionFor(IDialog* dialog) {
  for (auto it = fActions.begin(); it != fActions.end(); ++it) {
    if (it->fRsrcID != dialog->GetRsrcID() || (it->fPlugin != 0 && it->fPlugin != dialog->GetRsrcPluginID())) continue;
    // The action is moved out and erased before it runs, because it may add actions itself, which
    // would make the iterator invalid.
    IDialogDriver::DialogAction action = std::move(it->fAction);
    fActions.erase(it);
    if (action) action(dialog);
    return true;
  }
  return false;
}

bool DialogDriverState::TakeAlertAnswer(AlertAnswer* answer) {
  if (fAlertAnswers.empty()) return false;
  *answer = fAlertAnswers.front();
  fAlertAnswers.pop_front();
  return true;
}

std::size_t DialogDriverState::AddAlertRecord(const AlertRecord& record) {
  fAlerts.push_back(record);
  return fAlerts.size() - 1;
}

// The pointer goes into a vector, so the next added record may move it; keep the index instead.
AlertRecord* DialogDriverState::GetAlertRecord(std::size_t index) {
  return index < fAlerts.size() ? &fAlerts[index] : nullptr;
}

bool DialogDriverState::TakeFileAnswer(FileAnswer* answer) {
  if (fFileAnswers.empty()) return false;
  *answer = fFileAnswers.front();
  fFileAnswers.pop_front();
  return true;
}

std::size_t DialogDriverState::AddFileDialogRecord(const FileDialogRecord& record) {
  fFileDialogs.push_back(record);
  return fFileDialogs.size() - 1;
}

FileDialogRecord* DialogDriverState::GetFileDialogRecord(std::size_t index) {
  return index < fFileDialogs.size() ? &fFileDialogs[index] : nullptr;
}

void DialogDriverState::AddProgressRecord(const RangeProgressBar* bar, const ProgressRecord& record) {
  fProgress.push_back(record);
  fBars[bar] = fProgress.size() - 1;
}

ProgressRecord* DialogDriverState::GetProgressRecord(const RangeProgressBar* bar) {
  auto it = fBars.find(bar);
  return it != fBars.end() && it->second < fProgress.size() ? &fProgress[it->second] : nullptr;
}

void DialogDriverState::Fail(const std::string& what) {
  fFailures.push_back(what);
  ZmAssertFail(what);
}

}  // namespace layoria
