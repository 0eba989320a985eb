// IPackageReportWriter of kPackageReportWriterBoss: the package preflight
// report of an open document, gathered afresh and written as a text file.
#include <filesystem>

#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/doc/IDocument.h"
#include "host/package/IPackageReportWriter.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/AtomicFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/PackageGatherer.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/PackageReportText.h"
#include "layoria/package/PackageSession.h"

namespace layoria::package {
namespace {

namespace fs = std::filesystem;

class PackageReportWriter final : public CZmUnknown<IPackageReportWriter> {
 public:
  explicit PackageReportWriter(IZmUnknown* boss) : CZmUnknown<IPackageReportWriter>(boss) {}

  // Checks run from cheap to costly, and facts are gathered only once the document and the target
  // have passed. A null or closed document gives kInvalidParameterError, a problem with the target
  // kFileError.
  ErrorCode WriteReport(IDocument* document, const LYFile& file, int32 replace) override {
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    const doc::Document* model = workspace && db && workspace->IsOpen(db) ? workspace->GetModel(db) : nullptr;
    if (!model) return kInvalidParameterError;
    const fs::path target = file.GetFileSystemPath();
    std::error_code ec;
    if (target.empty() || fs::is_directory(target, ec)) return kFileError;
    // symlink_status looks at the link itself, so even a dangling link counts as an existing file.
    // A status that cannot be read is not not_found either, and is refused too.
    if (replace == 0 && fs::symlink_status(target, ec).type() != fs::file_type::not_found) return kFileError;

    PackageSession* session = PackageSession::Current();
    // Used only without a session, so that a report can be written then as well.
    doc::FontManager localFonts;
    const PackageFacts facts = PackageGatherer::Gather(*model, session ? session->Fonts() : localFonts, db);
    PackageReportContents contents;
    contents.fDocumentName = model->name;
    contents.fDocumentFile = model->file.string();
    // The contents only point at the facts, which must live until Write returns.
    contents.fFacts = &facts;
    // Without a session hidden layers are left out, which is also the default of a new entry.
    contents.fIncludeHidden = session && session->EntryOf(db).fIncludeHidden;
    try {
      doc::AtomicFile::Write(target, PackageReportText::Write(contents));
    } catch (const doc::DocumentFileError&) {
      return kFileError;
    }
    return kSuccess;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(PackageReportWriter, kPackageReportWriterImpl);

}  // namespace layoria::package
