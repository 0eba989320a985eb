// The LYML file and the PDF of a package: the LYML opens as the packaged
// document, the PDF has every page, and the two PDF presets draw pictures
// differently; a picture the PDF cannot show makes warnings, not a failure.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "host/core/ISession.h"
#include "host/core/Utils.h"
#include "host/package/IPDFExportPresets.h"
#include "host/package/IPDFPresetPrefs.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/package/PackageManifest.h"
#include "tests/package_jobs/PackageJobFixture.h"
#include "tests/support/ProgramRun.h"

namespace package_job_test {
namespace {

namespace doc = layoria::doc;
namespace fs = std::filesystem;

// Only the text comes back and the exit status is dropped, so a tool that fails shows up as output
// in which the callers find nothing they look for.
std::string Shell(const std::string& command) { return testsupport::RunProgram(command + " 2>&1").fText; }

// Reads the number after "Pages:" in what pdfinfo prints; a line "Pages:   2" gives 2. Without
// such a line, as for a missing or broken PDF, the result is -1, which equals no real page count.
int PageCount(const fs::path& pdf) {
  std::smatch m;
  const std::string info = Shell("pdfinfo '" + pdf.string() + "'");
  return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

class PackageExportsTest : public PackageJobTest {
 protected:
  // The base set-up runs first, so the host exists even when the test is then skipped. A skip here
  // keeps the test body from running at all.
  void SetUp() override {
    PackageJobTest::SetUp();
    if (testsupport::RunProgram("command -v pdfinfo && command -v pdfimages").fStatus != 0)
      GTEST_SKIP() << "pdfinfo and pdfimages (poppler-utils) are not installed";
  }
  InterfacePtr<IPDFPresetPrefs> PresetPrefs() {
    ISession* session = GetExecutionContextSession();
    return InterfacePtr<IPDFPresetPrefs>(static_cast<IPDFPresetPrefs*>(session->QueryInterface(IID_IPDFPRESETPREFS)));
  }
};

TEST_F(PackageExportsTest, TheTwoPresetsDrawThePicturesDifferently) {
  // Without the missing picture, so that the PDF has nothing to warn about,
  // and with a picture of more pixels than either preset keeps.
  const fs::path file = Fixture();
  // 1500 pixels at 1200 per inch make a picture 1.25 inches wide, so it is dense rather than big,
  // and resampling has something to remove.
  doc::ImageSpec large;
  large.width = large.height = 1500;
  large.ppiX = large.ppiY = 1200;
  doc::ImageFileWriter::WritePng(Work() / "Links/a/photo.png", large);
  doc::Document document = doc::DocumentFile::Load(file);
  // Index 3 is the fourth frame of the first page, the one with Links/a/photo.png. Fixture updated
  // its link while the small picture was there, so the link is updated again now that the file has
  // been overwritten.
  doc::LinkResolver::Update(document.pages[0].frames[3].graphic->link, Work());
  auto& frames = document.pages[1].frames;
  // Frame 8 is the one that links to gone.png; left in, it would turn the expected kSuccess into
  // kPDFAlerts.
  frames.erase(std::remove_if(frames.begin(), frames.end(), [](const doc::Frame& f) { return f.id == 8; }), frames.end());
  doc::DocumentFile::Save(document, file);
  // The host opens the document only after the edits are saved, since the job works on the opened
  // document and not on the model changed above.
  IDocument* opened = Open(file);

  Utils<IPDFExportPresets> presets;
  ASSERT_TRUE(presets);
  const std::vector<WideString> names = presets->GetPresetNames(true);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(presets->GetPresetNames(false).empty());
  std::map<std::string, std::string> encodings;
  std::map<std::string, int> widest;
  for (const WideString& name : names) {
    const std::string preset = name.GetUTF8String();
    SCOPED_TRACE(preset);
    // The preset reaches the job through the session's preference, not through a setter on the
    // job, so it must be set before Run. The package folder is named after the preset, which keeps
    // the second run from meeting the folder of the first.
    ASSERT_EQ(PresetPrefs()->SetPresetName(name), kSuccess);
    InterfacePtr<IDocumentPackageJob> job = JobFor(opened, preset);
    job->SetCreateLYML(true);
    job->SetCreatePDF(true);
    ASSERT_EQ(job->Run(), IPackageJob::kSuccess) << job->GetLastRunDetail().GetUTF8String();
    const fs::path package = Out() / preset;
    EXPECT_TRUE(layoria::package::PackageManifest::Verify(package).fProblems.empty());

    EXPECT_EQ(PageCount(package / "brochure.pdf"), 2);
    const std::string images = Shell("pdfimages -list '" + (package / "brochure.pdf").string() + "'");
    // One JPEG anywhere in the listing is enough to count the whole PDF as "jpeg".
    encodings[preset] = images.find("jpeg") != std::string::npos ? "jpeg" : "lossless";
    // "page num type width ...": the widest picture.
    std::istringstream lines(images);
    // The heading and the dashed line do not start with a number, so reading the page fails and
    // they are passed over. The widest entry starts from 0 when the map first creates it.
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      int page = 0, num = 0, width = 0;
      std::string type;
      if (fields >> page >> num >> type >> width) widest[preset] = std::max(widest[preset], width);
    }

    const doc::Document lyml = doc::DocumentFile::Load(package / "brochure.lyml");
    doc::Document lydoc = doc::DocumentFile::Load(package / "brochure.lydoc");
    // File and name depend on where a document was loaded from, so they are made equal before the
    // two models are compared as wholes.
    lydoc.file = lyml.file;
    lydoc.name = lyml.name;
    EXPECT_EQ(lyml, lydoc);
    // Resolving against the package folder shows that the links lead to the copies in it. The walk
    // covers both pages, including the picture in the hidden frame.
    lyml.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace&) {
      if (frame.graphic) {
        EXPECT_EQ(doc::LinkResolver::Resolve(frame.graphic->link, package).status, doc::LinkStatus::Normal)
            << frame.graphic->link.path;
      }
    });
  }
  EXPECT_EQ(encodings["High Quality Print"], "lossless");
  EXPECT_EQ(encodings["Smallest File Size"], "jpeg");
  EXPECT_GT(widest["High Quality Print"], widest["Smallest File Size"]) << "pictures resampled to fewer pixels";
}

TEST_F(PackageExportsTest, APictureThePdfCannotShowMakesWarningsAndThePackageIsStillMade) {
  InterfacePtr<IDocumentPackageJob> job = JobFor(Open(Fixture()));
  job->SetCreatePDF(true);
  // The missing picture stays in the document here. Run answers with kPDFAlerts instead of
  // kSuccess, yet the checks below find a complete PDF and a manifest without problems.
  ASSERT_EQ(job->Run(), IPackageJob::kPDFAlerts);
  EXPECT_NE(job->GetLastRunDetail().GetUTF8String().find("gone.png"), std::string::npos);
  const fs::path package = Out() / "brochure Folder";
  EXPECT_EQ(PageCount(package / "brochure.pdf"), 2);
  EXPECT_TRUE(layoria::package::PackageManifest::Verify(package).fProblems.empty());
  EXPECT_TRUE(job->AfterReport());
}

}  // namespace
}  // namespace package_job_test
