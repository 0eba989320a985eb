// The state folder and a document under faults: `layoria` killed mid-write
// again and again, a disk that takes no more bytes, damaged state files.
// Nothing is ever torn, set aside or piled up, and the user is told.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/core/ISession.h"
#include "host/preflight/PreflightTypes.h"
#include "host/core/IPreferences.h"
#include "host/core/InterfacePtr.h"
#include "layoria/core/Application.h"
#include "layoria/core/AtomicWrite.h"
#include "layoria/core/Preferences.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/ui/panel/PanelWidgetState.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TempFolder.h"

namespace statefaults {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

struct Outcome {
  int fStatus = -1;  // the exit status; -1 when killed
  std::string fOut, fErr;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

// A child process; its output comes through pipes, as a file-size limit
// would stop it going to files.
class Child {
public:
  // Runs |body| in a child whose files may grow to |fileLimit| bytes (-1: no limit).
  template <class Body>
  Child(long fileLimit, Body&& body) {
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return;
    fPid = ::fork();
    if (fPid != 0) {
      ::close(out[1]);
      ::close(err[1]);
      fOut = out[0];
      fErr = err[0];
      return;
    }
    ::setenv("LAYORIA_ASSERTS", "quiet", 1);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    if (fileLimit >= 0) {
      ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
      const rlimit limit{static_cast<rlim_t>(fileLimit), static_cast<rlim_t>(fileLimit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    body();
    ::_exit(127);
  }
  void Kill() const { ::kill(fPid, SIGKILL); }
  Outcome Wait() const {
    Outcome outcome;
    outcome.fOut = ReadAll(fOut);
    outcome.fErr = ReadAll(fErr);
    int status = 0;
    ::waitpid(fPid, &status, 0);
    outcome.fStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
  }

private:
  pid_t fPid = -1;
  int fOut = -1, fErr = -1;
};

// The writers that are not commands of the program run as this test's
// executable started again with STATE_FAULTS_WRITER=KIND and STATE_FAULTS_PATH:
// a new process, as `layoria` is, that writes until it is killed.
[[noreturn]] void RunWriter(const std::string& kind, const std::string& path) {
  if (kind == "document" || kind == "document-once") {
    layoria::doc::Document doc = layoria::doc::DocumentFile::Load(path);
    for (int n = 0;; ++n) {
      doc.name = "brochure " + std::to_string(n);
      layoria::doc::DocumentFile::Save(doc, path);
      if (kind == "document-once") ::_exit(0);
    }
  }
  layoria::ApplicationOptions options;
  options.fStateFolder = path;
  options.fLoadDefaultPlugIns = false;
  std::string error;
  auto application = layoria::Application::Start(options, &error);
  if (!application) ::_exit(2);
  InterfacePtr<IPreferences> prefs(application->GetSession()->QueryPreferences());
  for (int32 n = 0;; ++n) prefs->SetInt32(WideString("count"), n);
}

const bool kIsWriter = [] {
  const char* kind = std::getenv("STATE_FAULTS_WRITER");
  const char* path = std::getenv("STATE_FAULTS_PATH");
  if (kind && path) RunWriter(kind, path);
  return false;
}();

void ExecWriter(const std::string& kind, const fs::path& path) {
  ::setenv("STATE_FAULTS_WRITER", kind.c_str(), 1);
  ::setenv("STATE_FAULTS_PATH", path.c_str(), 1);
  ::execl("/proc/self/exe", "state-faults-writer", static_cast<char*>(nullptr));
}

class StateFaultsTest : public ::testing::Test {
protected:
  StateFaultsTest() {
    fs::create_directories(fSession);
    fDocument = testsupport::DocumentBuilder("brochure").Text(1, "Hello").Font("MissingSans").Save(fFolder.String());
    fProfile = fFolder.Write("profile.lyprofile", "");
    const Outcome exported = Layoria({"profiles", "export", kDefaultProfileNameKey, fProfile.string()});
    EXPECT_EQ(exported.fStatus, 0) << exported.fErr;
    // A profile of its own, so that importing it stores something.
    nlohmann::json profile = nlohmann::json::parse(testsupport::TempFolder::Read(fProfile), nullptr, false);
    if (profile.is_object()) profile["profile"]["name"] = "Brochure";
    fFolder.Write("profile.lyprofile", profile.dump());
  }

  // The program with these arguments, on the test's state folder and with the plug-in.
  void Exec(const std::vector<std::string>& arguments) const {
    std::vector<std::string> all{PRELUMEN_LAYORIA_EXE, "--session", fSession.string(), "--no-default-plugins",
                                 "--plugins", PRELUMEN_PLUGINS_DIR};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
  }
  Outcome Layoria(const std::vector<std::string>& arguments, long fileLimit = -1) const {
    return Child(fileLimit, [&] { Exec(arguments); }).Wait();
  }

  std::vector<std::string> StateNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fSession)) names.push_back(entry.path().filename().string());
    return names;
  }

  TempFolder fFolder;
  fs::path fSession = fFolder / "state";
  fs::path fDocument, fProfile;
};

TEST_F(StateFaultsTest, WhatCannotBeSavedIsReportedAndTheCommandFails) {
  ASSERT_EQ(Layoria({"panel", fDocument.string(), "--rows-per-error", "25"}).fStatus, 0);
  struct Case {
    std::vector<std::string> fArguments;
    const char* fFile;  // named in the message
  };
  const Case cases[] = {
      {{"profiles", "import", fProfile.string()}, "preflight.json"},
      {{"panel", fDocument.string(), "--rows-per-error", "50"}, "panels.json"},
  };
  for (const Case& c : cases) {
    const Outcome full = Layoria(c.fArguments, 0);  // a disk that takes no byte more
    EXPECT_EQ(full.fStatus, 3) << c.fArguments[0] << ": " << full.fErr;
    EXPECT_NE(full.fErr.find(c.fFile), std::string::npos) << full.fErr;
    EXPECT_EQ(full.fOut.find("imported"), std::string::npos) << full.fOut;
  }
  const Outcome imported = Layoria({"profiles", "import", fProfile.string()});
  EXPECT_EQ(imported.fStatus, 0) << imported.fErr;
  EXPECT_NE(imported.fOut.find("imported "), std::string::npos) << imported.fOut;
}

TEST_F(StateFaultsTest, ADamagedStateFileIsSetAsideAndTheUserTold) {
  ASSERT_EQ(Layoria({"panel", fDocument.string(), "--rows-per-error", "25"}).fStatus, 0);
  struct Case {
    const char* fName;
    std::vector<std::string> fReader;  // a command that reads it
  };
  const Case cases[] = {
      {"preferences.json", {"profiles", "list"}},
      {"panels.json", {"panel", fDocument.string()}},
      {"preflight.json", {"profiles", "list"}},
  };
  for (const Case& c : cases) {
    const fs::path file = fSession / c.fName;
    for (const char* aside : {".bad", ".bad.1"}) {
      const std::string damaged = std::string("{ damaged ") + aside;
      fFolder.Write(fs::relative(file, fFolder.Path()).string(), damaged);
      const Outcome run = Layoria(c.fReader);
      EXPECT_EQ(run.fStatus, 0) << run.fErr;
      EXPECT_NE(run.fErr.find("warning: " + file.string()), std::string::npos) << c.fName << ":\n" << run.fErr;
      EXPECT_NE(run.fErr.find(file.string() + aside), std::string::npos) << c.fName << ":\n" << run.fErr;
      EXPECT_EQ(TempFolder::Read(file.string() + aside), damaged) << "an earlier one is never replaced";
    }
  }
}

// preferences.json and panels.json are read up to their limits: a file at
// its limit reads; one byte more is refused by name, and set aside so that
// the next store does not write over it.
TEST_F(StateFaultsTest, AStateFileLargerThanItsLimitIsSetAsideAndTheUserTold) {
  ASSERT_EQ(Layoria({"panel", fDocument.string(), "--rows-per-error", "25"}).fStatus, 0);
  struct Case {
    const char* fName;
    std::uintmax_t fLimit;
    std::vector<std::string> fReader;  // a command that reads it
  };
  const Case cases[] = {
      {"preferences.json", layoria::Preferences::kMaxFileBytes, {"profiles", "list"}},
      {"panels.json", layoria::PanelWidgetState::kMaxFileBytes, {"panel", fDocument.string()}},
  };
  fFolder.Write("state/preferences.json", R"({"format": "layoria-preferences", "version": 1, "values": {"a": {"type": "int32", "value": 1}}})");
  for (const Case& c : cases) {
    const fs::path file = fSession / c.fName;
    std::string stored = TempFolder::Read(file);
    ASSERT_FALSE(stored.empty()) << c.fName;
    stored.resize(c.fLimit, ' ');  // blanks after the value: the same JSON
    fFolder.Write(fs::relative(file, fFolder.Path()).string(), stored);
    const Outcome atLimit = Layoria(c.fReader);
    EXPECT_EQ(atLimit.fStatus, 0) << atLimit.fErr;
    EXPECT_EQ(atLimit.fErr.find("warning"), std::string::npos) << c.fName << ":\n" << atLimit.fErr;

    fFolder.Write(fs::relative(file, fFolder.Path()).string(), stored + " ");
    const Outcome over = Layoria(c.fReader);
    EXPECT_EQ(over.fStatus, 0) << over.fErr;
    EXPECT_NE(over.fErr.find("warning: " + file.string() + ": too large"), std::string::npos)
        << c.fName << ":\n" << over.fErr;
    EXPECT_TRUE(TempFolder::Read(file.string() + ".bad") == stored + " ") << c.fName << " is kept whole";
  }
}

// A value that would make preferences.json larger than it may be read is
// refused, and the file keeps what it had.
TEST_F(StateFaultsTest, PreferencesLargerThanTheLimitAreNotWritten) {
  layoria::ApplicationOptions options;
  options.fStateFolder = fSession.string();
  options.fLoadDefaultPlugIns = false;
  std::string error;
  auto application = layoria::Application::Start(options, &error);
  ASSERT_TRUE(application) << error;
  InterfacePtr<IPreferences> prefs(application->GetSession()->QueryPreferences());
  ASSERT_EQ(prefs->SetInt32(WideString("small"), 1), kSuccess);
  const std::string before = TempFolder::Read(fSession / "preferences.json");
  const std::string large(layoria::Preferences::kMaxFileBytes, 'x');
  EXPECT_EQ(prefs->SetString(WideString("large"), WideString(large)), kFileError);
  EXPECT_FALSE(prefs->HasValue(WideString("large")));
  EXPECT_EQ(TempFolder::Read(fSession / "preferences.json"), before);
}

// Kills a writer at a random moment, again and again; after each kill the
// state folder and the document hold whole files, nothing is set aside, and
// no more than the last kill's temporary files are left.
TEST_F(StateFaultsTest, KilledMidWriteNothingIsTornLostOrLeftBehind) {
  const std::vector<std::function<void()>> writers{
      [&] { Exec({"profiles", "import", fProfile.string()}); },
      [&] { Exec({"panel", fDocument.string(), "--rows-per-error", "50"}); },
      [&] { Exec({"panel", fDocument.string(), "--rows-per-error", "100"}); },
      [&] { ExecWriter("preferences", fSession); },
      [&] { ExecWriter("document", fDocument); },
  };
  std::mt19937 random(22);
  const auto start = std::chrono::steady_clock::now();
  int kills = 0;
  for (int round = 0; round < 60 && std::chrono::steady_clock::now() - start < std::chrono::seconds(12); ++round) {
    const std::size_t which = round % writers.size();
    Child writer(-1, writers[which]);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 400)(random)));
    writer.Kill();
    if (writer.Wait().fStatus == -1) ++kills;

    int temporaries = 0;
    for (const std::string& name : StateNames()) {
      SCOPED_TRACE("round " + std::to_string(round) + ": " + name);
      EXPECT_EQ(name.find(".bad"), std::string::npos);
      if (layoria::AtomicWrite::IsTemporaryName(name)) {
        ++temporaries;
        continue;
      }
      const std::string text = TempFolder::Read(fSession / name);
      EXPECT_TRUE(nlohmann::json::accept(text)) << text.substr(0, 200);
    }
    EXPECT_LE(temporaries, 1) << "round " << round;
    EXPECT_NO_THROW(layoria::doc::DocumentFile::Load(fDocument)) << "round " << round;
  }
  EXPECT_GT(kills, 10) << "the writers were mostly killed while they ran";

  // The next write cleans what the last kill left; the state reads cleanly.
  const Outcome list = Layoria({"panel", fDocument.string(), "--rows-per-error", "25"});
  EXPECT_EQ(list.fStatus, 0) << list.fErr;
  EXPECT_EQ(list.fErr.find("warning"), std::string::npos) << list.fErr;
  Child saver(-1, [&] { ExecWriter("document-once", fDocument); });
  EXPECT_EQ(saver.Wait().fStatus, 0);
  for (const std::string& name : StateNames()) EXPECT_FALSE(layoria::AtomicWrite::IsTemporaryName(name)) << name;
  for (const auto& entry : fs::directory_iterator(fDocument.parent_path()))
    EXPECT_FALSE(layoria::AtomicWrite::IsTemporaryName(entry.path().filename().string())) << entry.path();
}

}  // namespace
}  // namespace statefaults
