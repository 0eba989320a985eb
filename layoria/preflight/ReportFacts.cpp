/*
 * Gathers what a report lists beside the problems of each checked document (pages, fonts, links,
 * inks) and shortens paths for display. OfResults finds the documents through the record tree and
 * hands each one, open or loaded from disk, to Of, which copies what it needs by value. Both ask
 * the current PreflightEngine: without one, OfResults gives an empty list and Of marks no font as
 * missing.
 */
#include "layoria/preflight/ReportFacts.h"

#include <map>
#include <set>

#include "host/core/IDataBase.h"
#include "host/preflight/IPreflightResults.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/FontUsage.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

namespace fs = std::filesystem;

DocumentFacts ReportFacts::Of(const doc::Document& document) {
  DocumentFacts facts;
  facts.fName = document.name;
  facts.fFile = document.file;
  facts.fPages = document.pages.size();
  PreflightEngine* engine = PreflightEngine::Current();
  const PreflightEngine::FontAvailability* available =
      engine && engine->GetFontAvailability() ? &engine->GetFontAvailability() : nullptr;
  for (const doc::FontUse& use : doc::FontUsage::Collect(document))
    facts.fFonts.push_back({use.font.DisplayName(), available && !(*available)(use.font, document)});
  // Compares the path as the frame stores it, before resolving, so a picture placed in five frames
  // is resolved and listed once.
  std::set<std::string> seen;
  document.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace&) {
    if (!frame.graphic || frame.graphic->link.path.empty() || !seen.insert(frame.graphic->link.path).second) return;
    const doc::LinkState state = doc::LinkResolver::Resolve(frame.graphic->link, document.Folder());
    facts.fLinks.push_back({state.file, state.status});
  });
  facts.fInks = document.inks;
  return facts;
}

std::vector<DocumentFacts> ReportFacts::OfResults(const IPreflightResults* results) {
  std::vector<DocumentFacts> out;
  PreflightEngine* engine = PreflightEngine::Current();
  if (!results || !engine) return out;
  const PreflightRecordID root = results->GetRootRecordID();
  // A book check has a record per document, keyed by its file.
  const std::string prefix = "document:";
  std::vector<fs::path> files;
  for (PreflightRecordID c = results->GetFirstChild(root); c != 0; c = results->GetNextSibling(c))
    if (const PreflightResultRecord* record = results->GetRecord(c); record->GetKind() == kPreflightDocumentRecord) {
      const std::string key = record->GetKey().GetUTF8String();
      if (key.rfind(prefix, 0) == 0) files.emplace_back(key.substr(prefix.size()));
    }
  // No document record below the root: the check was of a single document, found through the
  // results' database.
  if (files.empty()) {
    if (const doc::Document* document = engine->GetDocumentModel(results->GetResultsDataBase()))
      out.push_back(Of(*document));
    return out;
  }
  // Both sides of the lookup are normalised, so a record for /jobs/a/../b/x finds the open
  // document /jobs/b/x.
  std::map<fs::path, const doc::Document*> open;
  for (IDataBase* db : engine->GetOpenDocuments())
    if (const doc::Document* document = engine->GetDocumentModel(db); document && !document->file.empty())
      open.emplace(document->file.lexically_normal(), document);
  for (const fs::path& file : files) {
    if (auto it = open.find(file.lexically_normal()); it != open.end()) {
      out.push_back(Of(*it->second));
      continue;
    }
    DocumentFacts facts;
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) {
      try {
        facts = Of(doc::DocumentFile::Load(file));
      } catch (const doc::DocumentFileError&) {
        facts = DocumentFacts();
      }
    }
    facts.fFile = file;
    // The name is still empty when the file was missing or Load threw. The document then keeps its
    // place in the list under its file name, marked as unread.
    if (facts.fName.empty()) {
      facts.fName = file.filename().string();
      facts.fRead = false;
    }
    out.push_back(std::move(facts));
  }
  return out;
}

// For the folder /jobs/a/reports, /jobs/a/img/x.png shares the root, jobs and a (3 parts) and
// becomes ../img/x.png, while /srv/x.png shares the root alone and stays whole. If either side is
// still relative, |path| comes back as given.
std::string ReportFacts::ShownPath(const fs::path& path, const fs::path& folder, const fs::path& base) {
  const fs::path full = (path.is_relative() && !base.empty() ? base / path : path).lexically_normal();
  const fs::path from = folder.lexically_normal();
  if (!full.is_absolute() || !from.is_absolute()) return path.string();
  auto a = full.begin(), b = from.begin();
  std::size_t shared = 0;
  for (; a != full.end() && b != from.end() && *a == *b; ++a, ++b) ++shared;
  // The root alone ("/") is not enough: the path is then shown in full.
  if (shared < 2) return full.string();
  const fs::path relative = full.lexically_relative(from);
  return relative.empty() ? full.string() : relative.string();
}

}  // namespace layoria::preflight
