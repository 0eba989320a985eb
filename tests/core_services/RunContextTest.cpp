// The run's context: one registry of every declared kind per run, found
// only while the run goes on, handed every resource file and owner removal,
// closed and destroyed in the reverse order of the ranks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/DebugAssert.h"
#include "layoria/core/ResourceFile.h"
#include "layoria/core/RunContext.h"

namespace core_services_test {

namespace {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

template <int kRank>
class Logging : public layoria::RunRegistry {
public:
  ~Logging() override { Log().push_back(Name() + " goes"); }
  void AddResources(PluginID owner, const layoria::ResourceFile&, const std::string& origin) override {
    Log().push_back(Name() + " takes " + origin + " of " + std::to_string(owner));
    ++fFiles;
  }
  void RemoveOwner(PluginID owner) override { Log().push_back(Name() + " forgets " + std::to_string(owner)); }
  void Close() override { Log().push_back(Name() + " closes"); }
  static std::string Name() { return "rank " + std::to_string(kRank); }
  int fFiles = 0;
};
using Documents = Logging<static_cast<int>(layoria::RunRank::kDocuments)>;
using Interface = Logging<static_cast<int>(layoria::RunRank::kUserInterface)>;

// Declared in the reverse of their ranks: the context orders them.
LAYORIA_RUN_REGISTRY(Documents, layoria::RunRank::kDocuments);
LAYORIA_RUN_REGISTRY(Interface, layoria::RunRank::kUserInterface);

TEST(RunContextTest, RegistriesLiveForOneRunAndGoInTheReverseOrderOfTheirRanks) {
  DebugAssertions::SetPrinting(false);
  Log().clear();
  EXPECT_EQ(layoria::RunContext::Find<Interface>(), nullptr) << "no run, no registries";
  {
    layoria::RunContext context;
    EXPECT_EQ(layoria::RunContext::Current(), &context);
    ASSERT_NE(layoria::RunContext::Find<Interface>(), nullptr);
    ASSERT_NE(layoria::RunContext::Find<Documents>(), nullptr);
    context.AddResources(7, layoria::ResourceFile(), "a.lyrsrc");
    context.RemoveOwner(7);
    context.Close();
    EXPECT_EQ(layoria::RunContext::Find<Interface>()->fFiles, 1);
  }
  EXPECT_EQ(layoria::RunContext::Current(), nullptr);
  EXPECT_EQ(layoria::RunContext::Find<Interface>(), nullptr);
  const std::string interface = Interface::Name(), documents = Documents::Name();
  EXPECT_EQ(Log(), (std::vector<std::string>{interface + " takes a.lyrsrc of 7", documents + " takes a.lyrsrc of 7",
                                             interface + " forgets 7", documents + " forgets 7", documents + " closes",
                                             interface + " closes", documents + " goes", interface + " goes"}));

  // The next run starts with registries of its own.
  layoria::RunContext next;
  EXPECT_EQ(layoria::RunContext::Find<Interface>()->fFiles, 0);
}

}  // namespace

}  // namespace core_services_test
