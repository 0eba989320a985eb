// The links section: each placed file's state from the file system, its
// format and colour space from the file, links inside placed documents,
// and their counts; bad paths are states, and gathering writes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>

#include "host/core/ErrorUtils.h"
#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/LinkResolver.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;
namespace fs = std::filesystem;

class LinksTest : public PackageDataTest {
 protected:
  // Gives the link of the frame added last, so it must be called right after the Graphic() it is
  // meant for. The frame has to be a graphic one, since the link is reached through its graphic.
  doc::Link& Link(testsupport::DocumentBuilder& builder) { return builder.LastFrame().graphic->link; }

  // One placed file in each state the engine tells apart.
  fs::path Fixture() {
    fs::create_directories(fFolder.Path() / "Links");
    doc::ImageSpec rgb;
    // Both images come from the same default spec with no profile named. They are the two behind
    // the RGB count of 2, and both are expected to report a missing profile.
    doc::ImageFileWriter::WritePng(fFolder.Path() / "Links/ok.png", rgb);
    doc::ImageFileWriter::WritePng(fFolder.Path() / "Links/changed.png", rgb);
    // The counterpart to the images above: CMYK with a named profile, so it adds nothing to the
    // RGB count and its second state is an embedded profile.
    doc::ImageSpec cmyk;
    cmyk.colorSpace = doc::ImageColorSpace::CMYK;
    cmyk.iccProfileName = "Press";
    doc::ImageFileWriter::WriteJpeg(fFolder.Path() / "Links/fpo.jpg", cmyk);
    // A header is all these two files hold. That is enough here, as only their type and link state
    // are expected, with no profile.
    fFolder.Write("Links/layers.pdf", "%PDF-1.4\n%%EOF\n");
    fFolder.Write("Links/opi.eps", "%!PS-Adobe-3.0 EPSF-3.0\n");
    // A folder under an image's name: something exists at the path, but it is no file, and the
    // link is expected to be missing.
    fs::create_directories(fFolder.Path() / "Links/folder.png");
    // The relative target is resolved from the folder of the symlink, so the link points at itself
    // and can never be followed. It is expected to be inaccessible, not missing.
    fs::create_symlink("loop.png", fFolder.Path() / "Links/loop.png");
    // A placed document whose own placed file is missing.
    testsupport::DocumentBuilder("inner").Graphic(1, "gone-inner.png").Save(fFolder.Path() / "Links");

    testsupport::DocumentBuilder b("links");
    b.Graphic(1, "Links/ok.png")
        .Graphic(2, "Links/changed.png")
        .Graphic(3, "Links/gone.png")
        .Graphic(4, "Links/folder.png")
        .Graphic(5, "/dev/null")
        .Graphic(6, "Links/loop.png")
        .Graphic(7, "Links/fpo.jpg");
    Link(b).fpo = true;
    // No such file is written. The embedded flag makes the link count as linked although nothing
    // is at its path.
    b.Graphic(8, "Links/embedded.pdf");
    Link(b).embedded = true;
    b.Graphic(9, "Links/layers.pdf");
    Link(b).layerOverrides = true;
    b.Graphic(10, "Links/opi.eps");
    Link(b).opi = true;
    // The new page takes frames 11 and 12, so their links are expected on page "2" and all earlier
    // ones on page "1".
    b.AddPage().Graphic(11, "https://assets.example.com/story.txt");
    Link(b).format = doc::LinkFormat::Text;
    b.Graphic(12, "Links/inner.lydoc");
    // Every frame in this fixture is a graphic one; a text frame would have no link to update in
    // this loop.
    for (doc::Page& page : b.Document().pages)
      for (doc::Frame& frame : page.frames) doc::LinkResolver::Update(frame.graphic->link, fFolder.Path());
    // This has to come after the loop, which brings the links up to date. Frame index 1 on the
    // first page is changed.png, and a recorded size one byte off is what makes it out of date
    // while the file itself stays as it was.
    b.Document().pages[0].frames[1].graphic->link.placedFileSize += 1;
    return b.Save(fFolder.Path());
  }
};

TEST_F(LinksTest, CountsEveryStateOfAPlacedFile) {
  InterfacePtr<IDocumentPackageData> data = Gathered(Fixture());
  ASSERT_TRUE(data);
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kPackageGatherProblem);
  LinkCounts expected;
  expected.status = 0;
  expected.found = 13;  // twelve frames and the link inside the placed document
  // These are gone.png, folder.png and gone-inner.png, the last one from inside the placed
  // document.
  expected.missing = 3;
  expected.outOfDate = 1;
  expected.fpo = 1;
  // /dev/null, which is a device and not a regular file, and the symlink that points at itself.
  expected.inaccessible = 2;
  expected.embedded = 1;
  expected.rgb = 2;
  expected.opi = 1;
  expected.layerOverrides = 1;
  expected.cloud = 1;
  EXPECT_EQ(LinkCountsOf(data.get()), expected);
}

TEST_F(LinksTest, GivesEachLinkItsTypeStatesAndPage) {
  InterfacePtr<IDocumentPackageData> data = Gathered(Fixture());
  ASSERT_TRUE(data);
  struct Expected {
    int32 type;
    int32 state;
    int32 secondState;
    const char* page;
    bool secondary;
  };
  using L = PackageLinkRecord;
  // Keys are the last part of each path, so /dev/null appears as "null". Missing images still have
  // the image type, although there is no file to read. The link inside inner.lydoc takes page "2"
  // from the frame that places the document, and it is the only secondary one.
  const std::map<std::string, Expected> table{
      {"ok.png", {L::kImage, L::kLinked, L::kProfileMissing, "1", false}},
      {"changed.png", {L::kImage, L::kOutOfDate, L::kProfileMissing, "1", false}},
      {"gone.png", {L::kImage, L::kMissing, L::kNoProfile, "1", false}},
      {"folder.png", {L::kImage, L::kMissing, L::kNoProfile, "1", false}},
      {"null", {L::kOther, L::kInaccessible, L::kNoProfile, "1", false}},
      {"loop.png", {L::kImage, L::kInaccessible, L::kNoProfile, "1", false}},
      {"fpo.jpg", {L::kImage, L::kFPO, L::kProfileEmbedded, "1", false}},
      {"embedded.pdf", {L::kEmbeddedPDF, L::kLinked, L::kNoProfile, "1", false}},
      {"layers.pdf", {L::kPDF, L::kLinked, L::kNoProfile, "1", false}},
      {"opi.eps", {L::kEPS, L::kLinked, L::kNoProfile, "1", false}},
      {"story.txt", {L::kText, L::kNotChecked, L::kNoProfile, "2", false}},
      {"inner.lydoc", {L::kLayoriaPage, L::kLinked, L::kNoProfile, "2", false}},
      {"gone-inner.png", {L::kImage, L::kMissing, L::kNoProfile, "2", true}},
  };
  std::vector<PackageLinkRecord> links;
  ASSERT_TRUE(data->GetLinkList(links));
  // The template arguments are spelled out because a lambda is not deduced as a std::function. The
  // helper also compares sizes, so the thirteen rows must match the thirteen links one to one.
  CheckByName<PackageLinkRecord, Expected>(
      links, table, [](const PackageLinkRecord& link) { return link.fName.GetUTF8String(); },
      [](const PackageLinkRecord& link, const Expected& e) {
        EXPECT_EQ(link.fType, e.type);
        EXPECT_EQ(link.fState, e.state);
        EXPECT_EQ(link.fSecondState, e.secondState);
        EXPECT_EQ(link.fPageName.GetUTF8String(), e.page);
        EXPECT_EQ(link.fSecondary, e.secondary);
      });
  const auto cloud = std::find_if(links.begin(), links.end(), [](const L& l) { return l.fCloudAsset; });
  // Stops the test before the iterator is dereferenced if no cloud link is listed.
  ASSERT_NE(cloud, links.end());
  EXPECT_TRUE(cloud->CannotRepair(0));
  EXPECT_EQ(cloud->fLocation.GetUTF8String(), "https://assets.example.com/story.txt");
}

TEST_F(LinksTest, GatheringWritesNothing) {
  const fs::path file = Fixture();
  // The snapshot is taken once the fixture is written and before the document is opened, so
  // opening is covered as well as gathering. Symlinks are skipped, as reading the time of loop.png
  // would follow it and throw.
  std::map<fs::path, fs::file_time_type> before;
  for (const auto& entry : fs::recursive_directory_iterator(fFolder.Path()))
    if (!entry.is_symlink()) before[entry.path()] = entry.last_write_time();
  InterfacePtr<IDocumentPackageData> data = Gathered(file);
  ASSERT_TRUE(data);
  std::map<fs::path, fs::file_time_type> after;
  for (const auto& entry : fs::recursive_directory_iterator(fFolder.Path()))
    if (!entry.is_symlink()) after[entry.path()] = entry.last_write_time();
  // Comparing whole maps also catches files that were added or removed, not only those whose time
  // changed.
  EXPECT_EQ(before, after);
}

TEST_F(LinksTest, ProblemsOnlyLeavesTheLinkedFilesOut) {
  InterfacePtr<IDocumentPackageData> data = Gathered(Fixture());
  ASSERT_TRUE(data);
  // Set after gathering, so the filter has to work on data already gathered.
  data->SetShowLinkProblemsOnly(true);
  std::vector<PackageLinkRecord> links;
  ASSERT_TRUE(data->GetLinkList(links));
  // From the 13 links the five linked ones drop out, and so does story.txt, whose state is "not
  // checked": 13 - 5 - 1 = 7.
  EXPECT_EQ(links.size(), 7u);  // missing 3, out of date, FPO, inaccessible 2
  for (const PackageLinkRecord& link : links) EXPECT_NE(link.fState, PackageLinkRecord::kLinked);
  // The counts do not follow the list.
  EXPECT_EQ(LinkCountsOf(data.get()).found, 13);
}

}  // namespace
}  // namespace package_data_test
