// Whether a link's file is there and unchanged, checked on real files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "layoria/doc/ImageFileReader.h"
#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/LinkResolver.h"
#include "tests/support/TempFolder.h"

namespace doc_model_test {

using namespace layoria::doc;
using testsupport::TempFolder;

namespace {

// A link placed now: the file's present size and time are recorded.
Link Placed(const std::filesystem::path& folder, const std::string& path) {
  Link link;
  link.path = path;
  link.format = FormatForPath(path);
  // Update changes the link it is given: what it records here is what Resolve later compares the
  // file with. Being an EXPECT, a failure is reported with the path but the test goes on with the
  // link as it is.
  EXPECT_TRUE(LinkResolver::Update(link, folder)) << path;
  return link;
}

// Moves the time by a stated amount instead of waiting for the clock, so the difference shows even
// where the file system keeps coarse times.
void Touch(const std::filesystem::path& file, std::chrono::seconds by) {
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + by);
}

// Each change is made to a freshly placed link, once with a relative and once with an absolute
// path, and both must give the same status.
TEST(LinkStatus, MissingModifiedAndFine) {
  struct Case {
    const char* name;
    std::function<void(const TempFolder&)> change;  // done after placing
    LinkStatus status;
  };
  const Case cases[] = {
      {"unchanged", [](const TempFolder&) {}, LinkStatus::Normal},
      {"same size, newer", [](const TempFolder& f) { Touch(f / "Links/art.txt", std::chrono::seconds(5)); },
       LinkStatus::Modified},
      {"same time, other size",
       [](const TempFolder& f) {
         // The old time is put back after the write, so the size alone, 22 bytes instead of 8, has
         // to reveal the change.
         auto time = std::filesystem::last_write_time(f / "Links/art.txt");
         f.Write("Links/art.txt", "other contents, longer");
         std::filesystem::last_write_time(f / "Links/art.txt", time);
       },
       LinkStatus::Modified},
      {"rewritten with the same bytes at the same time",
       [](const TempFolder& f) {
         // The counterpart of the case above: with size and time as recorded, the mere fact of a
         // rewrite must not count as a change.
         auto time = std::filesystem::last_write_time(f / "Links/art.txt");
         f.Write("Links/art.txt", "contents");
         std::filesystem::last_write_time(f / "Links/art.txt", time);
       },
       LinkStatus::Normal},
      {"deleted", [](const TempFolder& f) { std::filesystem::remove(f / "Links/art.txt"); }, LinkStatus::Missing},
      {"replaced by a folder",
       [](const TempFolder& f) {
         // A folder in the file's place counts as no file at all, unlike the pipe in a later test,
         // which is there but cannot be read.
         std::filesystem::remove(f / "Links/art.txt");
         std::filesystem::create_directory(f / "Links/art.txt");
       },
       LinkStatus::Missing},
      {"moved away", [](const TempFolder& f) { std::filesystem::rename(f / "Links", f / "Old Links"); },
       LinkStatus::Missing},
  };
  for (const Case& c : cases)
    for (bool relative : {true, false}) {
      // Made inside both loops, so no case sees what an earlier change left behind.
      TempFolder folder;
      folder.Write("Links/art.txt", "contents");
      Link link = Placed(folder.Path(), relative ? "Links/art.txt" : (folder / "Links/art.txt").string());
      c.change(folder);
      // An absolute path does not depend on the folder it is resolved from.
      LinkState state = LinkResolver::Resolve(link, relative ? folder.Path() : "/elsewhere");
      EXPECT_EQ(state.status, c.status) << c.name << (relative ? " (relative)" : " (absolute)");
      // The resolved path is filled in for missing files too, so a caller can say where the file
      // was expected.
      EXPECT_EQ(state.file, folder / "Links/art.txt") << c.name;
    }
}

// The path leads nowhere on purpose: the status must be Embedded and not Missing, and the image
// facts must be the recorded ones. Update returns false for such a link.
TEST(LinkStatus, EmbeddedLinksNeedNoFile) {
  Link link;
  link.path = "/nowhere/logo.pdf";
  link.embedded = true;
  link.recordedImage = ImageFacts{10, 10, 300, 300, ImageColorSpace::CMYK, 8, false, false, ""};
  LinkState state = LinkResolver::Resolve(link, "/tmp");
  EXPECT_EQ(state.status, LinkStatus::Embedded);
  EXPECT_EQ(state.image, link.recordedImage);
  EXPECT_FALSE(LinkResolver::Update(link, "/tmp"));
}

TEST(LinkStatus, SomethingThereThatCannotBeReadIsInaccessible) {
  TempFolder folder;
  folder.Write("art.png", "x");
  Link link = Placed(folder.Path(), "art.png");
  // A pipe: opening it for reading would wait for a writer for ever.
  std::filesystem::remove(folder / "art.png");
  // mkfifo fails if the name exists, hence the removal before it. Resolve and Read both have to
  // find out what kind of file this is before opening it; if either opened it first, the test
  // would hang instead of failing.
  ASSERT_EQ(::mkfifo((folder / "art.png").c_str(), 0600), 0);
  EXPECT_EQ(LinkResolver::Resolve(link, folder.Path()).status, LinkStatus::Inaccessible);
  EXPECT_FALSE(ImageFileReader::Read(folder / "art.png").facts);

  if (::geteuid() == 0) return;  // permissions do not stop the superuser
  std::filesystem::remove(folder / "art.png");
  folder.Write("art.png", "x");
  // Placed again, so that the recorded size and time match the new file. Without its read
  // permission being looked at, the link would then pass as unchanged.
  link = Placed(folder.Path(), "art.png");
  std::filesystem::permissions(folder / "art.png", std::filesystem::perms::none);
  EXPECT_EQ(LinkResolver::Resolve(link, folder.Path()).status, LinkStatus::Inaccessible);
}

TEST(LinkStatus, ImageFactsComeFromTheFileWhenItCanBeRead) {
  TempFolder folder;
  ImageSpec spec;
  spec.width = 600, spec.height = 300, spec.ppiX = 300, spec.ppiY = 300;
  ImageFileWriter::WriteJpeg(folder / "photo.jpg", spec);
  Link link = Placed(folder.Path(), "photo.jpg");
  // Guards the dereference in the next line. It also shows that Update records image facts along
  // with size and time.
  ASSERT_TRUE(link.recordedImage);  // recorded at placement
  EXPECT_EQ(link.recordedImage->pixelWidth, 600);

  // The file is replaced by a smaller image: the link is modified, and the
  // facts are the new file's.
  spec.width = 60, spec.ppiX = spec.ppiY = 72;
  ImageFileWriter::WriteJpeg(folder / "photo.jpg", spec);
  // Both writes may fall within one step of the file system's clock, so the time is pushed on by
  // two seconds to make the change certain.
  Touch(folder / "photo.jpg", std::chrono::seconds(2));
  LinkState state = LinkResolver::Resolve(link, folder.Path());
  EXPECT_EQ(state.status, LinkStatus::Modified);
  ASSERT_TRUE(state.imageFromFile);
  EXPECT_EQ(state.image->pixelWidth, 60);

  // Updating records the file as it is now.
  ASSERT_TRUE(LinkResolver::Update(link, folder.Path()));
  // The same file that was Modified a moment ago is now Normal, because Update has replaced the
  // recorded size and time. The recorded width has to follow, from 600 to 60.
  EXPECT_EQ(LinkResolver::Resolve(link, folder.Path()).status, LinkStatus::Normal);
  EXPECT_EQ(link.recordedImage->pixelWidth, 60);

  // Gone: the recorded facts stand in.
  std::filesystem::remove(folder / "photo.jpg");
  // What stands in is the record made by the last Update, so the width is 60 and not the 600 of
  // the first placement.
  state = LinkResolver::Resolve(link, folder.Path());
  EXPECT_EQ(state.status, LinkStatus::Missing);
  EXPECT_FALSE(state.imageFromFile);
  EXPECT_EQ(state.image, link.recordedImage);
}

TEST(LinkStatus, EffectiveResolutionDividesByBothScales) {
  ImageFacts image{1000, 1000, 300, 200, ImageColorSpace::RGB, 8, false, false, ""};
  struct Case {
    double graphicX, graphicY, frameX, frameY, x, y;
  };
  // Scales are percentages, and the result is the image's ppi divided by the product of both. For
  // a graphic at 50 in a frame at 100, 300 / (0.5 * 1) is 600; at 50 in a frame at 200 the scales
  // cancel out and 300 remains. A scale of -100 mirrors the graphic, and its sign must not reach
  // the resolution.
  const Case cases[] = {
      {100, 100, 100, 100, 300, 200}, {50, 50, 100, 100, 600, 400}, {200, 100, 100, 100, 150, 200},
      {50, 50, 200, 200, 300, 200},   {-100, 100, 100, 100, 300, 200}, {125, 80, 80, 125, 300, 200},
  };
  for (const Case& c : cases) {
    GraphicContent g;
    g.scaleX = c.graphicX, g.scaleY = c.graphicY;
    Frame f;
    f.scaleX = c.frameX, f.scaleY = c.frameY;
    EffectiveResolution r = LinkResolver::Effective(image, g, f);
    EXPECT_DOUBLE_EQ(r.x, c.x) << c.graphicX << " " << c.frameX;
    EXPECT_DOUBLE_EQ(r.y, c.y) << c.graphicY << " " << c.frameY;
  }
}

}  // namespace

}  // namespace doc_model_test
