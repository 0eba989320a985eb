/*
 * Starts and stops the object model that the core service tests run in, and implements the small
 * commands and observers they use. SetUp builds a context and a model, installs the host's and the
 * tests' implementations, and then defines boss classes that bind them to interfaces; TearDown
 * takes this apart in a fixed order. Tests then make bosses by class ID and reach the
 * implementation behind an interface to configure it. Observers write what they are told to one
 * shared log, which SetUp empties.
 */
#include "tests/core_services/CoreServicesFixture.h"

#include <sstream>

#include "host/core/CServiceProvider.h"
#include "host/core/CmdUtils.h"
#include "host/core/DebugAssert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/ISubject.h"
#include "host/core/UIDRef.h"
#include "layoria/core/Application.h"
#include "layoria/core/CoreServiceImplIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/RunContext.h"
#include "layoria/core/ServiceRegistry.h"
#include "tests/core_services/TestProviders.h"
#include "tests/support/Install.h"

namespace core_services_test {

// The list is made on first use and lives until the program ends, so its contents would run over
// into the next test if SetUp did not clear it.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Change 0x55 under protocol 0x7401 is logged by observer "b" as "b:Update:85:29697", since the
// stream prints both numbers in decimal.
void LoggingObserver::Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* changedBy) {
  fLastSubject = subject;
  fLastChangedBy = changedBy;
  std::ostringstream entry;
  entry << fName << ":Update:" << change << ":" << protocol;
  Log().push_back(entry.str());
  // The callback runs after the entry is logged. Whatever it broadcasts therefore appears in the
  // log behind the update that caused it.
  if (fOnUpdate) fOnUpdate();
}

// Changes 11 and 12 give "lazy:Lazy:29697:11,12,": a comma follows each change, the last one too.
// Without data the entry ends after the protocol's colon. fLastChangedBy is left alone, as a lazy
// update brings no such pointer.
void LoggingObserver::LazyUpdate(ISubject* subject, ProtocolID protocol, const LazyNotificationData* data) {
  fLastSubject = subject;
  std::ostringstream entry;
  entry << fName << ":Lazy:" << protocol << ":";
  if (data)
    for (ChangeID change : data->GetChanges()) entry << change << ",";
  Log().push_back(entry.str());
  if (fOnLazyUpdate) fOnLazyUpdate();
}

// Sets the items in list order and stops at the first one without a value. Items before it are
// already changed by then; taking them back is left to the command processor.
ErrorCode SetValueCmd::Do() {
  const UIDList& items = GetItemList();
  for (UID uid : items) {
    InterfacePtr<ITestValue> value(static_cast<ITestValue*>(items.GetDataBase()->Instantiate(uid, IID_ITESTVALUE)));
    if (!value) return kNotFoundError;
    value->Set(fValue);
  }
  // Returned only after the items are set, so a test can make a command fail with changes already
  // done. With kSuccess, the default, this is the normal result.
  return fFailAfterChange;
}

// Needs fDataBase set by the caller. fMadeUID is written before the check, so after a failure it
// holds kInvalidUID.
ErrorCode NewValueCmd::Do() {
  fMadeUID = fDataBase->NewUID(kValueBoss);
  if (fMadeUID == kInvalidUID) return kFailure;
  InterfacePtr<ITestValue> value(static_cast<ITestValue*>(fDataBase->Instantiate(fMadeUID, IID_ITESTVALUE)));
  value->Set(fValue);
  return kSuccess;
}

ErrorCode DeleteValueCmd::Do() {
  const UIDList& items = GetItemList();
  // Ends at the first UID that cannot be deleted and passes on the database's own error code, such
  // as kNotFoundError for an unknown UID.
  for (UID uid : items)
    if (ErrorCode error = items.GetDataBase()->DeleteUID(uid); error != kSuccess) return error;
  return kSuccess;
}

// Runs two separate commands over the same items, first with fFirst and then with fSecond. An
// error ends the loop at once and becomes this command's result, which makes the processor treat
// the whole as failed.
ErrorCode SetTwiceCmd::Do() {
  for (int step = 0; step < 2; ++step) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetValueCmdBoss));
    auto* set = dynamic_cast<SetValueCmd*>(command.get());
    set->SetItemList(GetItemList());
    set->fValue = step == 0 ? fFirst : fSecond;
    // Only the second command can be told to fail, so there is always a finished change before the
    // failure.
    set->fFailAfterChange = step == 0 ? kSuccess : fSecondFails;
    if (ErrorCode error = CmdUtils::ProcessCommand(command.get()); error != kSuccess) return error;
  }
  return kSuccess;
}

namespace {
constexpr PluginID kTestOwner = 0x7000;

// Returns void because ASSERT_TRUE needs that. A failed definition is reported with the model's
// error text and ends only this call, so SetUp goes on to the next class.
void Define(layoria::ObjectModel& model, ClassID id, const char* name, std::vector<layoria::InterfaceBinding> bindings,
            std::vector<ServiceID> services = {}, ClassID parent = kInvalidClass) {
  layoria::ClassDefinition definition;
  definition.fID = id;
  definition.fName = name;
  definition.fParent = parent;
  definition.fInterfaces = std::move(bindings);
  definition.fServices = std::move(services);
  std::string error;
  ASSERT_TRUE(model.GetClasses().Define(definition, &error)) << error;
}
}  // namespace

void CoreServicesTest::SetUp() {
  // The log, the recorded assertions and the error code outlive a single test, so they are reset
  // before anything is built.
  Log().clear();
  DebugAssertions::Clear();
  DebugAssertions::SetPrinting(false);
  ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
  fContext = std::make_unique<layoria::RunContext>();
  fModel = std::make_unique<layoria::ObjectModel>();
  // Makes this the model that code without a pointer to it will find. TearDown has to unset it
  // before the model is destroyed.
  layoria::ObjectModel::SetCurrent(fModel.get());
  // The host's implementations are registered under the host's plugin ID, and those of the tests
  // under kTestOwner below.
  for (const layoria::HostImplementations::Record& record : layoria::HostImplementations::All()) {
    const ImplementationFactory& f = record.fFactory;
    fModel->InstallImplementationFactory(layoria::kLayoriaHostPluginID, f.fImplementationID, f.fCreate, f.fDestroy,
                                         f.fSize, f.fPersist, nullptr, nullptr);
  }
  testsupport::Install<LoggingObserver>(*fModel, kTestOwner, kLoggingObserverImpl);
  testsupport::Install<SecondObserver>(*fModel, kTestOwner, kSecondObserverImpl);
  testsupport::Install<TestValue>(*fModel, kTestOwner, kTestValueImpl);
  testsupport::Install<SetValueCmd>(*fModel, kTestOwner, kSetValueCmdImpl);
  testsupport::Install<NewValueCmd>(*fModel, kTestOwner, kNewValueCmdImpl);
  testsupport::Install<DeleteValueCmd>(*fModel, kTestOwner, kDeleteValueCmdImpl);
  testsupport::Install<SetTwiceCmd>(*fModel, kTestOwner, kSetTwiceCmdImpl);
  testsupport::Install<TestProvider>(*fModel, kTestOwner, kTestProviderImpl);
  testsupport::Install<TestUtils>(*fModel, kTestOwner, kTestUtilsImpl);

  // Two observers on one boss, under different interface IDs, let a test attach both to the same
  // subject and tell them apart by attach ID.
  Define(*fModel, kObserverBoss, "kObserverBoss",
         {{IID_ISUBJECT, layoria::kSubjectImpl},
          {IID_IOBSERVER, kLoggingObserverImpl},
          {IID_ISECONDOBSERVER, kSecondObserverImpl}});
  Define(*fModel, kValueBoss, "kValueBoss", {{IID_ISUBJECT, layoria::kSubjectImpl}, {IID_ITESTVALUE, kTestValueImpl}});
  Define(*fModel, kSetValueCmdBoss, "kSetValueCmdBoss", {{IID_ICOMMAND, kSetValueCmdImpl}});
  Define(*fModel, kNewValueCmdBoss, "kNewValueCmdBoss", {{IID_ICOMMAND, kNewValueCmdImpl}});
  Define(*fModel, kDeleteValueCmdBoss, "kDeleteValueCmdBoss", {{IID_ICOMMAND, kDeleteValueCmdImpl}});
  Define(*fModel, kSetTwiceCmdBoss, "kSetTwiceCmdBoss", {{IID_ICOMMAND, kSetTwiceCmdImpl}});
  // Boss A offers one service and boss B offers that one and a second, so the first service has
  // two providers and the second has one.
  Define(*fModel, kProviderBossA, "kProviderBossA", {{IID_ISERVICEPROVIDER, kTestProviderImpl}}, {kTestServiceA});
  Define(*fModel, kProviderBossB, "kProviderBossB", {{IID_ISERVICEPROVIDER, kTestProviderImpl}},
         {kTestServiceA, kTestServiceB});
  Define(*fModel, kProviderWithoutInterface, "kProviderWithoutInterface", {{IID_ISUBJECT, layoria::kSubjectImpl}});
  // Uses AddIn and not Define: the interface is added to kUtilsBoss instead of making a new class.
  fModel->GetClasses().AddIn({kUtilsBoss, {{IID_ITESTUTILS, kTestUtilsImpl}}, kTestOwner});
}

void CoreServicesTest::TearDown() {
  // The services are cleared while the model is still current. The model is then unset before it
  // is destroyed, so no pointer to a dead model remains, and the context it ran in goes last.
  fContext->GetServices().Clear();
  layoria::ObjectModel::SetCurrent(nullptr);
  fModel.reset();
  fContext.reset();
  ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
}

InterfacePtr<IZmUnknown> CoreServicesTest::Make(ClassID cls) {
  return InterfacePtr<IZmUnknown>(fModel->CreateObject(cls, IID_IUNKNOWN));
}

InterfacePtr<IZmUnknown> CoreServicesTest::MakeObserver(const std::string& name) {
  InterfacePtr<IZmUnknown> boss = Make(kObserverBoss);
  // Names only the observer under IID_IOBSERVER. The second observer of the boss keeps "?" until a
  // test names it.
  ObserverOf(boss.get())->fName = name;
  return boss;
}

ErrorCode CoreServicesTest::SetValues(const UIDList& items, int32 value, ErrorCode failAfterChange) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetValueCmdBoss));
  // CreateCommand hands out the ICommand interface, while fValue and fFailAfterChange exist only
  // on the implementation, hence the cast.
  auto* set = dynamic_cast<SetValueCmd*>(command.get());
  set->SetItemList(items);
  set->fValue = value;
  set->fFailAfterChange = failAfterChange;
  return CmdUtils::ProcessCommand(command.get());
}

int32 CoreServicesTest::ValueOf(IDataBase* db, UID uid) {
  InterfacePtr<ITestValue> value(static_cast<ITestValue*>(db->Instantiate(uid, IID_ITESTVALUE)));
  // The -1 means that there is no such boss or that it has no value. Tests should not store -1 as
  // a value, since the two could not be told apart.
  return value ? value->Get() : -1;
}

}  // namespace core_services_test
