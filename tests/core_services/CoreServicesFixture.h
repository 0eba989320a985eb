// A running object model with the host's implementations, plus small test
// implementations: an observer that logs, a persistent value, commands that
// set and create values.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/CObserver.h"
#include "host/core/Command.h"
#include "host/core/IDataBase.h"
#include "host/core/IZmStream.h"
#include "host/core/LazyNotificationData.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/RunContext.h"

namespace core_services_test {

constexpr InterfaceID IID_ITESTVALUE = 0x7001;
constexpr InterfaceID IID_ISECONDOBSERVER = 0x7002;
constexpr InterfaceID IID_ITESTUTILS = 0x7003;

constexpr ImplementationID kLoggingObserverImpl = 0x7101;
constexpr ImplementationID kSecondObserverImpl = 0x7102;
constexpr ImplementationID kTestValueImpl = 0x7103;
constexpr ImplementationID kSetValueCmdImpl = 0x7104;
constexpr ImplementationID kNewValueCmdImpl = 0x7105;
constexpr ImplementationID kDeleteValueCmdImpl = 0x7106;
constexpr ImplementationID kSetTwiceCmdImpl = 0x7107;
constexpr ImplementationID kTestProviderImpl = 0x7108;
constexpr ImplementationID kTestUtilsImpl = 0x7109;

constexpr ClassID kObserverBoss = 0x7201;     // ISubject + IObserver + a second observer
constexpr ClassID kValueBoss = 0x7202;        // ISubject + ITestValue (persistent)
constexpr ClassID kSetValueCmdBoss = 0x7203;  // sets the value of its items
constexpr ClassID kNewValueCmdBoss = 0x7204;  // makes a new value boss
constexpr ClassID kDeleteValueCmdBoss = 0x7205;
constexpr ClassID kSetTwiceCmdBoss = 0x7206;  // runs two set-value commands
constexpr ClassID kProviderBossA = 0x7207;
constexpr ClassID kProviderBossB = 0x7208;
constexpr ClassID kProviderWithoutInterface = 0x7209;

// A persistent value with a setter that announces the change.
class ITestValue : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITESTVALUE };
  virtual int32 Get() const = 0;
  virtual void Set(int32 value) = 0;  // PreDirty, store
};

// Everything the logging observers were told, as text: "name:Update:change"
// or "name:Lazy:protocol:changes".
std::vector<std::string>& Log();

class LoggingObserver : public CObserver {
public:
  explicit LoggingObserver(IZmUnknown* boss, InterfaceID attachID = IID_IOBSERVER) : CObserver(boss, attachID) {}
  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* changedBy) override;
  void LazyUpdate(ISubject* subject, ProtocolID protocol, const LazyNotificationData* data) override;

  std::string fName = "?";
  ISubject* fLastSubject = nullptr;
  void* fLastChangedBy = nullptr;
  std::function<void()> fOnUpdate;  // runs inside Update
  std::function<void()> fOnLazyUpdate;
};

class SecondObserver : public LoggingObserver {
public:
  explicit SecondObserver(IZmUnknown* boss) : LoggingObserver(boss, IID_ISECONDOBSERVER) {}
};

class TestValue : public CZmUnknown<ITestValue> {
public:
  explicit TestValue(IZmUnknown* boss) : CZmUnknown<ITestValue>(boss) {}
  int32 Get() const override { return fValue; }
  void Set(int32 value) override {
    PreDirty();
    fValue = value;
  }
  void ReadWrite(IZmStream* stream, ImplementationID) { stream->XferInt32(fValue); }

private:
  int32 fValue = 0;
};

// Sets its items' values to fValue; with fFailAfterChange it changes them
// and then fails.
class SetValueCmd : public Command {
public:
  explicit SetValueCmd(IZmUnknown* boss) : Command(boss) { SetName("kSetValueCmd"); }
  ErrorCode Do() override;
  int32 fValue = 0;
  ErrorCode fFailAfterChange = kSuccess;
};

// Makes a value boss with fValue in fDataBase; fMadeUID tells which.
class NewValueCmd : public Command {
public:
  explicit NewValueCmd(IZmUnknown* boss) : Command(boss) { SetName("kNewValueCmd"); }
  ErrorCode Do() override;
  IDataBase* fDataBase = nullptr;
  int32 fValue = 0;
  UID fMadeUID = kInvalidUID;
};

class DeleteValueCmd : public Command {
public:
  explicit DeleteValueCmd(IZmUnknown* boss) : Command(boss) { SetName("kDeleteValueCmd"); }
  ErrorCode Do() override;
};

// Runs a set-value command on its items with fFirst, then one with fSecond
// (which fails when fSecondFails).
class SetTwiceCmd : public Command {
public:
  explicit SetTwiceCmd(IZmUnknown* boss) : Command(boss) { SetName("kSetTwiceCmd"); }
  ErrorCode Do() override;
  int32 fFirst = 0;
  int32 fSecond = 0;
  ErrorCode fSecondFails = kSuccess;
};

// The implementation behind a boss's interface, to configure it.
template <class T>
T* ImplOf(const IZmUnknown* boss, InterfaceID iid) {
  InterfacePtr<IZmUnknown> impl(boss, iid);
  return dynamic_cast<T*>(impl.get());  // the boss stays alive through its owner
}

class CoreServicesTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A new boss of |cls| outside any database (one reference).
  InterfacePtr<IZmUnknown> Make(ClassID cls);
  // A logging observer boss named |name|.
  InterfacePtr<IZmUnknown> MakeObserver(const std::string& name);
  static LoggingObserver* ObserverOf(const IZmUnknown* boss) { return ImplOf<LoggingObserver>(boss, IID_IOBSERVER); }

  // Runs a set-value command on |items|; its result.
  ErrorCode SetValues(const UIDList& items, int32 value, ErrorCode failAfterChange = kSuccess);
  static int32 ValueOf(IDataBase* db, UID uid);

  std::unique_ptr<layoria::RunContext> fContext;  // the core services run in it
  std::unique_ptr<layoria::ObjectModel> fModel;
};

}  // namespace core_services_test
