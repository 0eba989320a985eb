// The application's engines: started in their order once the session runs,
// told of the run's documents, and stopped in the reverse order after the
// documents have closed; an engine that cannot start stops the start, and a
// new run begins without the documents and listeners of the last.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/ISession.h"
#include "layoria/core/Application.h"
#include "layoria/core/HostEngine.h"
#include "layoria/core/RunContext.h"
#include "layoria/doc/objects/DocumentListener.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "tests/support/HostTest.h"

namespace doc_objects_test {

namespace doc = layoria::doc;

namespace {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Logs what it hears of documents and when it stops.
class LoggingEngine final : public layoria::HostEngine, private doc::DocumentListener {
public:
  explicit LoggingEngine(std::string name) : fName(std::move(name)) {
    Add(this);
    Log().push_back(fName + " starts");
  }
  ~LoggingEngine() override {
    Remove(this);
    Log().push_back(fName + " stops" + (GetExecutionContextSession() ? "" : " without a session"));
  }

private:
  void DocumentOpened(IDataBase*, doc::Document*, bool) override { Log().push_back(fName + " sees a document"); }
  void DocumentClosing(IDataBase*) override { Log().push_back(fName + " sees it close"); }

  std::string fName;
};

// Adds engines for one test (the host starts again to run them) and takes
// them out again.
class EngineOrderTest : public testsupport::HostTest {
protected:
  void TearDown() override {
    HostTest::TearDown();
    for (const std::string& name : fAdded) layoria::HostEngines::Remove(name);
  }

  void AddEngine(const std::string& name, int32 order) {
    layoria::HostEngines::Add({name, order, [name](std::string*) { return std::make_unique<LoggingEngine>(name); }});
    fAdded.push_back(name);
  }
  static IDataBase* OpenNewDocument() {
    doc::DocumentWorkspace::OpenRequest request;
    request.fWindow = false;
    return doc::DocumentWorkspace::Current()->Open(request).fDataBase;
  }

  std::vector<std::string> fAdded;
};

TEST_F(EngineOrderTest, EnginesStartInOrderAndStopInReverseOnceTheDocumentsAreClosed) {
  AddEngine("late", 150);
  AddEngine("early", 50);
  Log().clear();
  StartHost();
  EXPECT_EQ(App().GetEngineNames(), (std::vector<std::string>{"early", "document-fonts", "preflight", "late"}));
  ASSERT_NE(OpenNewDocument(), nullptr);
  StopHost();
  EXPECT_EQ(Log(), (std::vector<std::string>{"early starts", "late starts", "early sees a document",
                                             "late sees a document", "early sees it close", "late sees it close",
                                             "late stops", "early stops"}));
}

TEST_F(EngineOrderTest, AnEngineThatCannotStartStopsTheStartAndLeavesNothingBehind) {
  layoria::HostEngines::Add({"broken", 10, [](std::string* error) -> std::unique_ptr<layoria::HostEngine> {
                      *error = "it has no fuel";
                      return nullptr;
                    }});
  fAdded.push_back("broken");
  AddEngine("first", 5);
  StopHost();
  Log().clear();
  layoria::ApplicationOptions options;
  options.fStateFolder = StateFolder().string();
  options.fLoadDefaultPlugIns = false;
  std::string error;
  EXPECT_EQ(layoria::Application::Start(options, &error), nullptr);
  EXPECT_EQ(error, "the broken engine cannot start: it has no fuel");
  EXPECT_EQ(Log(), (std::vector<std::string>{"first starts", "first stops"}));
  EXPECT_EQ(layoria::RunContext::Current(), nullptr);

  layoria::HostEngines::Remove("broken");
  StartHost();
}

TEST_F(EngineOrderTest, ANewRunHasNoDocumentOrListenerOfTheLast) {
  const int32 listeners = doc::DocumentListener::Count();
  ASSERT_NE(OpenNewDocument(), nullptr);
  ASSERT_EQ(doc::DocumentWorkspace::Current()->CountDocuments(), 1);
  StopHost();
  EXPECT_EQ(doc::DocumentListener::Count(), 0) << "no host, no listeners";

  StartHost();
  EXPECT_EQ(doc::DocumentWorkspace::Current()->CountDocuments(), 0);
  EXPECT_EQ(doc::DocumentListener::Count(), listeners);
}

}  // namespace

}  // namespace doc_objects_test
