// The package utilities: an out-of-date link updated, a missing one found
// beside the document or in its "Links" folder, each one undo step; and the
// links they leave alone.
#include <gtest/gtest.h>

#include "host/core/CmdUtils.h"
#include "host/core/ICommandProcessor.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/package/IPackageUtils.h"
#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/LinkResolver.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;
namespace fs = std::filesystem;

// Builds one document whose seven links are each in a different condition, then updates or repairs
// them through the package utilities. SetUp saves and opens that document and keeps its database
// and package data, which the tests share. StateOf gathers the data again at each call, so a test
// can compare a link's state before a command, after it and after an undo. The undo count and the
// name of the last step show whether a command was recorded.
class RepairsTest : public PackageDataTest {
 protected:
  // Frames: 1 out of date, 2 moved into Links/, 3 moved beside the
  // document, 4 gone, 5 embedded, 6 linked, 7 with a folder where its file
  // would be found.
  fs::path Fixture() {
    doc::ImageSpec image;
    doc::ImageFileWriter::WritePng(fFolder.Write("Links/changed.png", ""), image);
    doc::ImageFileWriter::WritePng(fFolder.Write("Links/moved.png", ""), image);
    doc::ImageFileWriter::WritePng(fFolder.Write("beside.png", ""), image);
    doc::ImageFileWriter::WritePng(fFolder.Write("Links/ok.png", ""), image);
    // RepairLink looks for a file by name in this folder, so frame 7 shows that a folder of the
    // right name is not accepted.
    fs::create_directories(fFolder.Path() / "Links/dir.png");
    testsupport::DocumentBuilder b("repairs");
    b.Graphic(1, "Links/changed.png")
        .Graphic(2, "Old/moved.png")
        .Graphic(3, "Old/beside.png")
        .Graphic(4, "Old/gone.png")
        .Graphic(5, "Links/map.pdf");
    // The flag goes on the last frame added, so this must stand between the adding of frame 5 and
    // that of frame 6.
    b.LastFrame().graphic->link.embedded = true;
    b.Graphic(6, "Links/ok.png").Graphic(7, "Old/dir.png");
    for (doc::Frame& frame : b.LastPage().frames) doc::LinkResolver::Update(frame.graphic->link, fFolder.Path());
    // Makes the size recorded for frame 1 one byte more than that of the file on disk, which is
    // what puts the link out of date. It follows the loop so that no later Update replaces the
    // altered figure.
    b.LastPage().frames[0].graphic->link.placedFileSize += 1;
    return b.Save(fFolder.Path());
  }
  void SetUp() override {
    PackageDataTest::SetUp();
    fDocument = Open(Fixture());
    fData = DataFor(fDocument);
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use fData without
    // checking it.
    ASSERT_TRUE(fData);
    fDB = ::GetDataBase(fDocument);
  }
  // The state of the link of frame |id|, gathered now.
  int32 StateOf(UID id) {
    fData->GatherData();
    std::vector<PackageLinkRecord> links;
    fData->GetLinkList(links);
    for (const PackageLinkRecord& link : links)
      if (link.fLinkRef.GetUID() == id) return link.fState;
    // Reached when the gathered list has no link for that frame.
    return -1;
  }
  ICommandProcessor* Processor() { return CmdUtils::GetCommandProcessor(); }

  IDocument* fDocument = nullptr;
  IDataBase* fDB = nullptr;
  InterfacePtr<IDocumentPackageData> fData;
};

TEST_F(RepairsTest, UpdatingIsOneUndoStep) {
  ASSERT_EQ(StateOf(1), PackageLinkRecord::kOutOfDate);
  ASSERT_TRUE(Utils<IPackageUtils>()->UpdateLink(UIDRef(fDB, 1)));
  EXPECT_EQ(StateOf(1), PackageLinkRecord::kLinked);
  EXPECT_EQ(Processor()->CountUndoSteps(fDB), 1);
  EXPECT_EQ(Processor()->GetUndoName(fDB).GetUTF8String(), "kUpdateLinkCmd");
  ASSERT_EQ(Processor()->Undo(fDB), kSuccess);
  EXPECT_EQ(StateOf(1), PackageLinkRecord::kOutOfDate);
}

TEST_F(RepairsTest, RepairingFindsTheFileBesideTheDocumentOrInItsLinksFolder) {
  const struct {
    UID frame;
    const char* name;
  } cases[] = {{2, "moved.png"}, {3, "beside.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(StateOf(c.frame), PackageLinkRecord::kMissing);
    // Both cases work on the same document, so the count grows from 0 to 1 and then from 1 to 2;
    // each is compared with its own start.
    const int32 steps = Processor()->CountUndoSteps(fDB);
    ASSERT_EQ(Utils<IPackageUtils>()->RepairLink(UIDRef(fDB, c.frame)), 1);
    EXPECT_EQ(StateOf(c.frame), PackageLinkRecord::kLinked);
    EXPECT_EQ(Processor()->CountUndoSteps(fDB), steps + 1);
    EXPECT_EQ(Processor()->GetUndoName(fDB).GetUTF8String(), "kRepairLinkCmd");
  }
  // One undo takes back only the later repair: frame 3 is missing again while frame 2 stays
  // linked.
  ASSERT_EQ(Processor()->Undo(fDB), kSuccess);
  EXPECT_EQ(StateOf(3), PackageLinkRecord::kMissing);
  EXPECT_EQ(StateOf(2), PackageLinkRecord::kLinked);
}

TEST_F(RepairsTest, WhatCannotBeRepairedIsLeftAsItWas) {
  const struct {
    const char* what;
    // A whole reference rather than a frame id, so that one case can pass a null database.
    UIDRef link;
  } cases[] = {
      {"no file anywhere", UIDRef(fDB, 4)}, {"embedded", UIDRef(fDB, 5)},
      {"linked already", UIDRef(fDB, 6)},   {"a folder of that name", UIDRef(fDB, 7)},
      {"no such frame", UIDRef(fDB, 99)},   {"a secondary link", UIDRef(fDB, kInvalidUID)},
      {"no document", UIDRef(nullptr, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utils<IPackageUtils>()->RepairLink(c.link), 0);
  }
  EXPECT_FALSE(Utils<IPackageUtils>()->UpdateLink(UIDRef(fDB, 5)));
  EXPECT_FALSE(Utils<IPackageUtils>()->UpdateLink(UIDRef(fDB, 4)));
  // Covers the refused updates as well as the refused repairs: a call that changes nothing must
  // not leave an empty undo step.
  EXPECT_EQ(Processor()->CountUndoSteps(fDB), 0);
}

}  // namespace
}  // namespace package_data_test
