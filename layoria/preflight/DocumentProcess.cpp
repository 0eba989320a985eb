/*
 * Drives one document's live check as a state machine: Restart puts it in the waiting state, and
 * each Step moves it on by one state or, while rules run, by one rule. SetState raises the stamp
 * and notifies listeners through the process manager's subject. The findings of a finished check
 * stay in fKept, so that the next one can be limited to the touched frames.
 */
#include "layoria/preflight/DocumentProcess.h"

#include "host/core/IObjectModel.h"
#include "host/core/ISubject.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/Results.h"

namespace layoria::preflight {

LAYORIA_REGISTER_IMPL(DocumentProcess, kPreflightDocumentProcessImpl);

void DocumentProcess::Attach(uint32 id, uint32 key, IDataBase* db, doc::Document* model) {
  fID = id;
  fKey = key;
  fDataBase = db;
  fModel = model;
  fStamp = 1;
}

// Adds a reference that the caller has to release; null in every state but the complete one.
IPreflightResults* DocumentProcess::QueryResults() const {
  if (fState != kPreflightResultsComplete || !fResults) return nullptr;
  fResults->AddRef();
  return fResults.get();
}

void DocumentProcess::Announce() {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) return;
  InterfacePtr<ISubject> subject(engine->GetManagerBoss(), IID_ISUBJECT);
  if (subject)
    subject->Change(kPreflightProcessChangedMsg, IID_IPREFLIGHTPROCESSMANAGER,
                    static_cast<IPreflightProcess*>(this));
}

// Setting the current state again is silent. Callers store their other fields first, since the
// announcement goes out from here.
void DocumentProcess::SetState(uint32 state) {
  if (state == fState) return;
  fState = state;
  ++fStamp;
  Announce();
}

namespace {
// The signature without the document's revision: what the rules are run with.
std::string InputsOf(const std::string& signature) { return signature.substr(0, signature.rfind('|')); }
}  // namespace

// With fKept gone, the next check covers the whole document, whatever fTouched holds.
void DocumentProcess::TurnOff() {
  fRun.reset();
  fKept.reset();
  fResults.reset();
  fSignature.clear();
  SetState(kPreflightNothingToDo);
}

void DocumentProcess::Restart(const std::string& signature, bool force) {
  if (!force && fState != kPreflightNothingToDo && signature == fSignature) return;
  fSignature = signature;
  // A re-check that has not started gives back what it was to start from.
  if (fRun && fRun->IsRecheck() && !fRun->HasStarted()) fKept = fRun->TakeKept();
  // A run that had already started gave nothing back, so fKept is empty then and the next check is
  // a whole one.
  fRun.reset();
  fResults.reset();
  SetState(kPreflightWaiting);
}

void DocumentProcess::Step(PreflightEngine& engine) {
  if (!fModel) return;
  switch (fState) {
    case kPreflightWaiting: SetState(kPreflightWaitingForComposition); break;
    case kPreflightWaitingForComposition: SetState(kPreflightExpandingTree); break;
    case kPreflightExpandingTree: {
      InterfacePtr<IPreflightProfile> profile(engine.QueryActiveProfile(fDataBase, &fEmbedded));
      fProfileName = profile ? profile->GetName() : ZmString();
      InterfacePtr<IPreflightOptions> options(engine.QueryOptions(fDataBase));
      OptionValues values;
      if (options) values = Options::ValuesOf(options.get());
      std::vector<CheckRun::RuleInput> rules = CheckRun::RulesOf(profile.get());
      CheckScope scope = CheckRun::ScopeOf(values.fScope, values.fPageRange, values.fLayerChoice,
                                           values.fIncludePasteboard, values.fIncludeNonPrinting, *fModel);
      // Only frames changed since the last check with the same inputs: a
      // re-check of those frames, starting from what that check found.
      if (fKept && !fWholeCheck && fKeptInputs == InputsOf(fSignature))
        fRun = std::make_unique<CheckRun>(std::move(rules), std::move(scope), fKey, std::move(fKept), fTouched);
      else
        fRun = std::make_unique<CheckRun>(std::move(rules), std::move(scope), fKey);
      // Already empty if a re-check took it; otherwise this drops findings that don't fit the new
      // run. fTouched was only copied, so its frames are still known if this run is restarted
      // before it finishes.
      fKept.reset();
      SetState(kPreflightVisitingTree);
      break;
    }
    case kPreflightVisitingTree: {
      if (!fRun) {
        SetState(kPreflightWaiting);
        break;
      }
      fRun->RunNext(*fModel);
      if (!fRun->IsDone()) break;
      InterfacePtr<IPreflightResults> results(CreateObject2<IPreflightResults>(kPreflightResultsBoss));
      if (auto* tree = dynamic_cast<Results*>(results.get())) {
        tree->SetOrigin(fDataBase, false);
        tree->SetProfileName(fProfileName);
        tree->SetRootRecord(PreflightResultRecord(kPreflightRootRecord, fProfileName, ZmString(), WideString("root")));
        fRun->AddRecords(tree, tree->GetRootRecordID(), *fModel);
      }
      // Every change since the run started restarted it: what it found is
      // the document as it is.
      fKept = fRun->TakeKept();
      // InputsOf cuts at the last bar: "a|b|7" is kept as "a|b", so a new revision alone still
      // allows a re-check.
      fKeptInputs = InputsOf(fSignature);
      fTouched.clear();
      fWholeCheck = false;
      fRun.reset();
      // Stored before the state changes, because QueryResults needs both and a listener may ask
      // for the results during the announcement.
      fResults = results;
      SetState(kPreflightResultsComplete);
      break;
    }
    default: break;
  }
}

}  // namespace layoria::preflight
