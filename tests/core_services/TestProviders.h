// A service provider and a utility interface for the service tests.
#pragma once

#include "host/core/CServiceProvider.h"

namespace core_services_test {

constexpr ServiceID kTestServiceA = 0x7301;
// Differs from kTestServiceA, the ID that TestProvider reports.
constexpr ServiceID kTestServiceB = 0x7302;

class TestProvider : public CServiceProvider {
public:
  explicit TestProvider(IZmUnknown* boss) : CServiceProvider(boss) { ++sLiving; }
  ~TestProvider() override { --sLiving; }
  ServiceID GetServiceID() override { return kTestServiceA; }
  // Raised by the constructor and lowered by the destructor, so tests can see when a provider is
  // destroyed. Being inline, it is one counter for every source file including this header;
  // nothing resets it.
  static inline int sLiving = 0;
};

class ITestUtils : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = 0x7003 };
  virtual int32 Answer() const = 0;
};

class TestUtils : public CZmUnknown<ITestUtils> {
public:
  explicit TestUtils(IZmUnknown* boss) : CZmUnknown<ITestUtils>(boss) {}
  int32 Answer() const override { return 42; }
};

}  // namespace core_services_test
