/*
 * Builds the brochure document that the package tests work on and gives them jobs and folder
 * checks for it. Fixture first writes the pictures, fonts and word list, then builds the document
 * around them, updates its links and saves it. A test passes the returned path to Open and the
 * opened document to JobFor, which yields a job that is set up but not run. Snapshot and
 * CountPartialFolders read a folder straight from disk, so a test can compare its state without
 * relying on the job's own report.
 */
#include "tests/package_jobs/PackageJobFixture.h"

#include "host/core/IObjectModel.h"
#include "host/doc/IDocument.h"
#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/LinkResolver.h"
#include "tests/support/OpenDocument.h"
#include "layoria/package/PackageFileCopy.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/SampleFiles.h"

namespace package_job_test {

namespace doc = layoria::doc;
namespace fs = std::filesystem;

// Errors end the walk instead of throwing, so a folder that does not exist gives an empty map.
// Keys are relative with forward slashes, which lets snapshots of different folders be compared
// directly.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec))
      files[it->path().lexically_relative(folder).generic_string()] =
          layoria::package::PackageFileCopy::DigestOf(it->path());
  return files;
}

// Looks only at the folder's direct entries, so it must be given the parent of the package folder;
// a folder that cannot be read counts as 0.
int CountPartialFolders(const fs::path& folder) {
  int count = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().find(".partial-") != std::string::npos) ++count;
  return count;
}

fs::path PackageJobTest::Fixture() {
  const fs::path work = Work();
  fs::create_directories(work / "Links/a");
  fs::create_directories(work / "Links/b");
  fs::create_directories(Out());
  doc::ImageSpec small;
  doc::ImageFileWriter::WritePng(work / "Links/a/photo.png", small);
  doc::ImageSpec large;
  // The two files named photo.png get different widths, so their digests differ and a package that
  // mixed them up would show it.
  large.width = 40;
  doc::ImageFileWriter::WritePng(work / "Links/b/photo.png", large);
  doc::ImageFileWriter::WritePng(work / "Links/shared.png", small);
  doc::ImageFileWriter::WritePng(work / "Links/hidden.png", small);
  fFolder.Write("work/Document Fonts/OpenFace-Regular.ttf",
                testsupport::samples::TinyTrueTypeFont("Open Face", "Regular", 0));
  fFolder.Write("work/Document Fonts/PadlockSans-Regular.ttf",
                testsupport::samples::TinyTrueTypeFont("Padlock Sans", "Regular", 0x0002));

  testsupport::DocumentBuilder builder("brochure");
  // Frames 6 and 7 share one file, and frame 8 names the file that is deliberately not written
  // above.
  builder.Text(1, "Installed")
      .Text(2, "Ours")
      .Font("Open Face")
      .Text(3, "Locked")
      .Font("Padlock Sans")
      .Graphic(4, "Links/a/photo.png")
      .Graphic(5, "Links/b/photo.png")
      .AddPage()
      .Graphic(6, "Links/shared.png")
      .Graphic(7, "Links/shared.png")
      .Graphic(8, "Links/gone.png")
      .Graphic(9, "Links/hidden.png");
  // Applies to frame 9, the last one added; a frame appended before this line would be hidden in
  // its place.
  builder.LastFrame().hidden = true;
  fFolder.Write("work/words/brochure.txt", "Layoria\nPrelumen\n");
  builder.Document().dictionaries.push_back({"en_US", std::string("words/brochure.txt"), {"Layoria", "Prelumen"}, "", ""});
  // Runs after the pictures are on disk and before the save, so that the saved links describe the
  // files as they are.
  for (doc::Page& page : builder.Document().pages)
    for (doc::Frame& frame : page.frames)
      if (frame.graphic) doc::LinkResolver::Update(frame.graphic->link, work);
  return builder.Save(work);
}

IDocument* PackageJobTest::Open(const fs::path& file) { return testsupport::OpenDocument(file); }

// A failure recorded here does not stop the calling test. If no job can be created, the caller
// gets an empty pointer. The package folder is only named, not made.
InterfacePtr<IDocumentPackageJob> PackageJobTest::JobFor(IDocument* document, const std::string& name) {
  InterfacePtr<IDocumentPackageJob> job(CreateObject2<IDocumentPackageJob>(kDocumentPackageJobBoss));
  if (!job) {
    ADD_FAILURE() << "no document package job";
    return job;
  }
  if (!job->SetDocument(document)) ADD_FAILURE() << "the job refuses the document";
  job->SetPackageFolder(LYFile(Out() / name));
  return job;
}

}  // namespace package_job_test
