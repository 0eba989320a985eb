// The service registry and Utils<>.
#include <gmock/gmock.h>

#include "host/core/IServiceRegistry.h"
#include "host/core/ISession.h"
#include "host/core/Utils.h"
#include "layoria/core/ServiceRegistry.h"
#include "layoria/core/Session.h"
#include "tests/core_services/CoreServicesFixture.h"
#include "tests/core_services/TestProviders.h"
#include "tests/support/TempFolder.h"

namespace core_services_test {
namespace {

// Checks how service providers are registered, looked up and kept alive, first on the fixture's
// registry and then through a running session and Utils<>. Registration only pairs a service with
// a provider class; the boss is made when a query first asks for it, and TestProvider::sLiving
// counts those alive. Since every InterfacePtr is a reference too, the tests drop their own before
// they check who keeps a provider alive.
class ServiceTest : public CoreServicesTest {
protected:
  layoria::ServiceRegistry& Registry() { return fContext->GetServices(); }
};

TEST_F(ServiceTest, ProvidersAreFoundByServiceIDInRegistrationOrder) {
  Registry().RegisterServicesOf(fModel->GetClasses());  // what the resource files named
  layoria::ServiceRegistry::RegisterServiceProvider(kTestServiceB, kProviderWithoutInterface);
  layoria::ServiceRegistry::RegisterServiceProvider(kTestServiceA, kProviderBossA);  // again: ignored

  EXPECT_EQ(Registry().GetServiceProviderCount(kTestServiceA), 2);
  // The count is of registrations, so kProviderWithoutInterface is included although querying it
  // further down gives nothing.
  EXPECT_EQ(Registry().GetServiceProviderCount(kTestServiceB), 2);
  EXPECT_EQ(Registry().GetServiceProviderCount(0x7399), 0);
  EXPECT_EQ(Registry().GetNthServiceProviderClassID(kTestServiceA, 0), kProviderBossA);
  EXPECT_EQ(Registry().GetNthServiceProviderClassID(kTestServiceA, 1), kProviderBossB);
  // Valid indexes run from 0 to the count minus one; with two providers, index 2 already gives
  // kInvalidClass.
  EXPECT_EQ(Registry().GetNthServiceProviderClassID(kTestServiceA, 2), kInvalidClass);

  EXPECT_EQ(TestProvider::sLiving, 0) << "providers are made on first request";
  InterfacePtr<IServiceProvider> first(Registry().QueryNthServiceProvider(kTestServiceA, 0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetServiceID(), kTestServiceA);
  EXPECT_EQ(fModel->GetClassOf(first.get()), kProviderBossA);
  InterfacePtr<IServiceProvider> byClass(Registry().QueryServiceProviderByClassID(kTestServiceB, kProviderBossB));
  InterfacePtr<IServiceProvider> again(Registry().QueryNthServiceProvider(kTestServiceA, 1));
  EXPECT_EQ(byClass.get(), again.get()) << "one boss per provider class, for every service";
  // Three queries have succeeded, but two of them reached kProviderBossB through different
  // services, so only two bosses exist.
  EXPECT_EQ(TestProvider::sLiving, 2);
  InterfacePtr<IServiceProvider> defaultProvider(Registry().QueryDefaultServiceProvider(kTestServiceA));
  EXPECT_EQ(defaultProvider.get(), first.get());

  EXPECT_FALSE(InterfacePtr<IServiceProvider>(Registry().QueryNthServiceProvider(kTestServiceA, 2)));
  EXPECT_FALSE(InterfacePtr<IServiceProvider>(Registry().QueryNthServiceProvider(kTestServiceA, -1)));
  // kProviderBossA is registered, but for the other service: a lookup by class stays within the
  // service asked for.
  EXPECT_FALSE(InterfacePtr<IServiceProvider>(Registry().QueryServiceProviderByClassID(kTestServiceB, kProviderBossA)));
  EXPECT_FALSE(InterfacePtr<IServiceProvider>(Registry().QueryNthServiceProvider(kTestServiceB, 1)))
      << "a provider class without IServiceProvider";

  first = nullptr;
  byClass = nullptr;
  again = nullptr;
  defaultProvider = nullptr;
  EXPECT_EQ(TestProvider::sLiving, 2) << "the registry keeps them alive";
  // By now the registry's references are the only ones, so releasing them brings the count to 0; a
  // pointer still held above would keep its boss alive.
  Registry().ReleaseProviders();
  EXPECT_EQ(TestProvider::sLiving, 0);
  EXPECT_EQ(Registry().GetServiceProviderCount(kTestServiceA), 2) << "registrations outlive the providers";
}

TEST_F(ServiceTest, TheSessionsRegistryAndUtilsReachTheSameServices) {
  EXPECT_FALSE(static_cast<bool>(Utils<ITestUtils>())) << "no session, no utilities";
  // Declared before the session, so the folder is destroyed after it even when an ASSERT leaves
  // the test early.
  testsupport::TempFolder folder;
  std::string error;
  InterfacePtr<ISession> session(layoria::Session::Create({folder.String()}, &error));
  ASSERT_TRUE(session) << error;

  InterfacePtr<IServiceRegistry> registry(session->QueryServiceRegistry());
  ASSERT_TRUE(registry);
  // This test registers nothing itself: starting the session has done it.
  EXPECT_EQ(registry->GetServiceProviderCount(kTestServiceA), 2) << "registered from the class definitions";
  InterfacePtr<IServiceProvider> provider(registry->QueryServiceProviderByClassID(kTestServiceA, kProviderBossB));
  EXPECT_TRUE(provider);
  provider = nullptr;

  EXPECT_EQ(Utils<ITestUtils>()->Answer(), 42);
  if (Utils<ITestUtils> utils; utils) {
    EXPECT_EQ(utils->Answer(), 42);
  } else {
    ADD_FAILURE() << "Utils<ITestUtils> is empty";
  }

  // The registry pointer goes first, so that clearing the session below ends it and the count of 0
  // can be checked.
  registry = nullptr;
  session = nullptr;  // the last reference: the session ends, its providers go
  EXPECT_EQ(TestProvider::sLiving, 0);
  EXPECT_FALSE(static_cast<bool>(Utils<ITestUtils>()));
}

}  // namespace
}  // namespace core_services_test
