// IPreflightProcess (kPreflightDocumentProcessImpl, on kPreflightDocumentProcessBoss):
// one document's live preflight. The engine turns it on, off and restarts it;
// idle time advances it one state per step (the rules of state 4 one per step).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightProcess.h"
#include "host/preflight/IPreflightResults.h"
#include "layoria/preflight/CheckRun.h"

namespace layoria::preflight {

class PreflightEngine;

class DocumentProcess final : public CZmUnknown<IPreflightProcess> {
public:
  explicit DocumentProcess(IZmUnknown* boss) : CZmUnknown<IPreflightProcess>(boss) {}

  uint32 GetProcessID() const override { return fID; }
  uint32 GetStamp() const override { return fStamp; }
  uint32 GetProcessingState() const override { return fState; }
  IPreflightResults* QueryResults() const override;
  IDataBase* GetProcessDataBase() const override { return fDataBase; }
  uint32 GetProcessKey() const override { return fKey; }
  ZmString GetProfileName() const override { return fProfileName; }
  bool IsEmbeddedProfileInUse() const override { return fEmbedded; }

  void Attach(uint32 id, uint32 key, IDataBase* db, doc::Document* model);
  // The document closed: no more work, and no database to name.
  void Detach() {
    fModel = nullptr;
    fDataBase = nullptr;
    fRun.reset();
    fKept.reset();
  }
  // States 1 to 4: idle time has work for it.
  bool HasWork() const { return fState >= kPreflightWaiting && fState < kPreflightResultsComplete; }
  // State 0, results dropped.
  void TurnOff();
  // A run with inputs named |signature| starts (state 1), unless one with the
  // same inputs is under way or done.
  void Restart(const std::string& signature, bool force = false);
  const std::string& GetSignature() const { return fSignature; }
  // What changed in the document since the last finished check: anything
  // (the next check is a whole one), or only the frames |ids|.
  void NoteDocumentChanged() { fWholeCheck = true; }
  void NoteFramesChanged(const std::vector<uint32>& ids) { fTouched.insert(fTouched.end(), ids.begin(), ids.end()); }
  // One step of idle time.
  void Step(PreflightEngine& engine);

private:
  void SetState(uint32 state);
  void Announce();

  uint32 fID = 0;
  uint32 fStamp = 0;
  uint32 fState = kPreflightNothingToDo;
  uint32 fKey = 0;
  IDataBase* fDataBase = nullptr;
  doc::Document* fModel = nullptr;
  InterfacePtr<IPreflightResults> fResults;
  std::unique_ptr<CheckRun> fRun;
  // What the last finished check found, with the inputs it had (the
  // signature without the document's revision), and what changed since.
  std::unique_ptr<KeptFindings> fKept;
  std::string fKeptInputs;
  std::vector<uint32> fTouched;
  bool fWholeCheck = true;
  std::string fSignature;
  ZmString fProfileName;
  bool fEmbedded = false;
};

}  // namespace layoria::preflight
