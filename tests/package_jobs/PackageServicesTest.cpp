// The host services a package run leans on: the usage report that stays
// off and local, the recent files with their muted subject, the suppressed
// parts of dialogs, the job holder, and the missing plug-ins text.
#include <gtest/gtest.h>

#include <fstream>

#include "host/core/CObserver.h"
#include "host/core/IObjectModel.h"
#include "host/core/IPreferences.h"
#include "host/core/ISession.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/package/IPackageJobHolder.h"
#include "host/package/IPackageUtils.h"
#include "host/package/IRecentFileList.h"
#include "host/package/ISuppressedUI.h"
#include "host/package/IUsageReport.h"
#include "layoria/core/ClassRegistry.h"
#include "layoria/doc/DocumentFile.h"
#include "tests/package_jobs/PackageJobFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/Install.h"

namespace package_job_test {
namespace {

namespace fs = std::filesystem;

// Ids for the classes this test adds to the running host's model; they must differ from each other
// and from any the host itself registers.
constexpr PluginID kTestPlugIn = 0x7E00;
constexpr ImplementationID kCounterImpl = 0x7E61;
constexpr ClassID kCounterBoss = 0x7E62;
constexpr ClassID kHolderBoss = 0x7E63;

// Counts the recent files' changes.
class ChangeCounter final : public CObserver {
 public:
  explicit ChangeCounter(IZmUnknown* boss) : CObserver(boss) {}
  // Both the message and the protocol must match, so other changes sent to this observer leave the
  // count alone.
  void Update(ChangeID change, ISubject*, ProtocolID protocol, void*) override {
    if (change == kRecentFileListChangedMessage && protocol == IID_IRECENTFILELISTPROTOCOL) ++fCount;
  }
  int fCount = 0;
};

// The cast holds because the object is asked for by the interface id that T itself declares; a T
// without kDefaultIID does not compile here.
template <class T>
InterfacePtr<T> OnSession() {
  return InterfacePtr<T>(static_cast<T*>(GetExecutionContextSession()->QueryInterface(T::kDefaultIID)));
}

class PackageServicesTest : public PackageJobTest {
 protected:
  // Defines two small classes once the host's model exists: one carries the counter above, the
  // other the host's own job holder implementation. The implementation is installed before the
  // class that refers to it is defined, and a definition that is refused stops the set-up with the
  // model's error.
  void HostStarted() override {
    layoria::ObjectModel& model = App().GetObjectModel();
    testsupport::Install<ChangeCounter>(model, kTestPlugIn, kCounterImpl);
    std::string error;
    for (const auto& [id, name, iid, impl] :
         {std::tuple{kCounterBoss, "kCounterBoss", IID_IOBSERVER, kCounterImpl},
          std::tuple{kHolderBoss, "kHolderBoss", IID_IPACKAGEJOBHOLDER, kPackageJobHolderImpl}}) {
      layoria::ClassDefinition definition;
      definition.fID = id;
      definition.fName = name;
      definition.fInterfaces = {{iid, impl}};
      definition.fOwner = kTestPlugIn;
      ASSERT_TRUE(model.GetClasses().Define(definition, &error)) << error;
    }
  }
  void SetPreference(const char* key, bool value) {
    InterfacePtr<IPreferences> preferences(GetExecutionContextSession()->QueryPreferences());
    ASSERT_EQ(preferences->SetBoolean(WideString(key), value), kSuccess);
  }
};

TEST_F(PackageServicesTest, TheUsageReportIsOffByDefaultAndWritesOnlyItsLocalFile) {
  InterfacePtr<IUsageReport> report = OnSession<IUsageReport>();
  ASSERT_TRUE(report);
  const fs::path log = StateFolder() / "usage-report.log";
  EXPECT_FALSE(report->IsEnabled());
  // While the report is off, a record is dropped without even creating the log, and the later
  // check of the lines shows that it is not kept for when the report is turned on.
  report->Record(WideString("Packaging"), WideString("DocumentPackagingResult"), WideString("success"));
  EXPECT_FALSE(fs::exists(log));

  SetPreference("UsageReport.enabled", true);
  EXPECT_TRUE(report->IsEnabled());
  report->Record(WideString("Packaging"), WideString("DocumentPackaging"), WideString("Dialog Open"));
  // Tabs separate the columns and line breaks separate the records, so those inside a value must
  // come out as blanks. The leading blank of the value is kept.
  report->Record(WideString("Packaging"), WideString("DocumentPackagingTotalTime"), WideString(" > 600\tand\nmore"));
  std::ifstream in(log);
  std::vector<std::string> lines;
  // Drops the first column, up to and including the first tab, because it is not compared. A line
  // without a tab would stay whole, since npos + 1 wraps to 0.
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find('\t') + 1));
  EXPECT_EQ(lines, (std::vector<std::string>{"Packaging\tDocumentPackaging\tDialog Open",
                                             "Packaging\tDocumentPackagingTotalTime\t > 600 and more"}));
}

TEST_F(PackageServicesTest, RecentFilesKeepTheirOrderAndAnnounceChangesUnlessMuted) {
  Utils<IRecentFileList> recent;
  ASSERT_TRUE(recent);
  EXPECT_EQ(recent->GetMaximum(), 10);
  InterfacePtr<IObserver> observer(CreateObject2<IObserver>(kCounterBoss));
  ASSERT_TRUE(observer);
  // The cast is valid because kCounterBoss was defined with ChangeCounter as its IID_IOBSERVER
  // implementation.
  auto* counter = static_cast<ChangeCounter*>(observer.get());
  InterfacePtr<ISubject> subject(recent->QuerySubject());
  ASSERT_TRUE(subject);
  subject->AttachObserver(observer.get(), IID_IRECENTFILELISTPROTOCOL);

  // Adding /a.lydoc again moves it to the front instead of listing it twice: a, b, c, a gives a,
  // c, b. The move is announced like any other addition, hence four changes for three files.
  for (const char* file : {"/a.lydoc", "/b.lydoc", "/c.lydoc", "/a.lydoc"}) recent->AddFile(LYFile(file));
  // Collects the list from the newest file on, until GetNthFile says there is no such entry.
  auto files = [&] {
    std::vector<std::string> out;
    LYFile file;
    for (int32 n = 0; recent->GetNthFile(n, file); ++n) out.push_back(file.GetPathUTF8());
    return out;
  };
  EXPECT_EQ(files(), (std::vector<std::string>{"/a.lydoc", "/c.lydoc", "/b.lydoc"}));
  EXPECT_EQ(counter->fCount, 4);

  // Emptied and restored under a muted subject, then announced once.
  subject->Mute(true);
  // A maximum of 0 empties the list, and raising it afterwards brings nothing back. With room for
  // 2, adding x, y and z pushes x out and leaves z, y.
  recent->SetMaximum(0);
  EXPECT_EQ(recent->CountFiles(), 0);
  recent->SetMaximum(2);
  for (const char* file : {"/x.lydoc", "/y.lydoc", "/z.lydoc"}) recent->AddFile(LYFile(file));
  subject->Mute(false);
  // What changed under the mute is not announced afterwards, so this explicit message is needed;
  // it alone takes the count from 4 to 5.
  subject->Change(kRecentFileListChangedMessage, IID_IRECENTFILELISTPROTOCOL);
  EXPECT_EQ(files(), (std::vector<std::string>{"/z.lydoc", "/y.lydoc"}));
  EXPECT_EQ(counter->fCount, 5);
  LYFile untouched("/kept");
  // An index past the end returns false and leaves the caller's file as it was.
  EXPECT_FALSE(recent->GetNthFile(2, untouched));
  EXPECT_EQ(untouched.GetPathUTF8(), "/kept");
  // The observer is taken off before the host starts again, while the subject it was attached to
  // is still the current one.
  subject->DetachObserver(observer.get(), IID_IRECENTFILELISTPROTOCOL);

  StartHost();  // kept for the next session
  // The list is fetched anew from the restarted host, and it still holds the two files left above.
  EXPECT_EQ(Utils<IRecentFileList>()->CountFiles(), 2);
}

TEST_F(PackageServicesTest, SuppressedPartsJobHolderAndMissingPlugIns) {
  InterfacePtr<ISuppressedUI> suppressed = OnSession<ISuppressedUI>();
  ASSERT_TRUE(suppressed);
  EXPECT_FALSE(suppressed->IsSuppressed(WideString("PackageCopyFontsCheckbox")));
  // The preference key is the part's name behind "SuppressedUI."; without a preference a part is
  // shown.
  SetPreference("SuppressedUI.PackageCopyFontsCheckbox", true);
  EXPECT_TRUE(suppressed->IsSuppressed(WideString("PackageCopyFontsCheckbox")));
  // An empty name does not count as suppressed, even while another part is.
  EXPECT_FALSE(suppressed->IsSuppressed(WideString("")));

  InterfacePtr<IPackageJobHolder> holder(CreateObject2<IPackageJobHolder>(kHolderBoss));
  ASSERT_TRUE(holder);
  // A new holder has no job, and afterwards it hands back the very object it was given.
  EXPECT_EQ(holder->GetPackageJob(), nullptr);
  IDocument* document = Open(Fixture());
  InterfacePtr<IDocumentPackageJob> job = JobFor(document);
  holder->SetPackageJob(job.get());
  EXPECT_EQ(holder->GetPackageJob(), job.get());

  Utils<IPackageUtils> utils;
  EXPECT_EQ(utils->GetMissingPlugInsText(::GetDataBase(static_cast<IZmUnknown*>(document))).GetUTF8String(), "");
  // The changed copy is saved beside the brochure, so its relative links still start from the same
  // folder.
  layoria::doc::Document ghost = layoria::doc::DocumentFile::Load(Work() / "brochure.lydoc");
  // Neither id belongs to a plug-in the host has. One with a name is listed by that name, one
  // without by its id in decimal: 0x7A7B is 31355.
  ghost.plugins = {{0x7A7A, "Ghost Notes"}, {0x7A7B, ""}};
  layoria::doc::DocumentFile::Save(ghost, Work() / "ghost.lydoc");
  IDocument* haunted = Open(Work() / "ghost.lydoc");
  EXPECT_EQ(utils->GetMissingPlugInsText(::GetDataBase(static_cast<IZmUnknown*>(haunted))).GetUTF8String(),
            "Ghost Notes, 31355");
  // A null database gives an empty text, the same answer as a document that lacks no plug-in.
  EXPECT_EQ(utils->GetMissingPlugInsText(nullptr).GetUTF8String(), "");
}

}  // namespace
}  // namespace package_job_test
