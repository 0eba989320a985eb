// RunBookPreflight: every document of a book checked at once, each with the
// profile the book options choose for it, into one results tree.
#include <algorithm>

#include "host/core/ErrorUtils.h"
#include "host/core/IObjectModel.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightBookOptions.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightProgress.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/model/Book.h"
#include "layoria/preflight/BookOptions.h"
#include "layoria/preflight/CheckRun.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/Results.h"

using namespace layoria;
using namespace layoria::preflight;

namespace {
// Sets the global error as well as returning it, so both ways of asking about a failure agree.
ErrorCode Refuse(ErrorCode error) {
  ErrorUtils::ZmSetGlobalErrorCode(error);
  return error;
}

// The open document whose file is |file|, or null.
IDataBase* OpenDocumentOf(PreflightEngine& engine, const LYFile& file) {
  // With an error_code, equivalent returns false instead of throwing, for example when a path no
  // longer exists; the loop then simply moves on to the next document.
  std::error_code ignored;
  for (IDataBase* db : engine.GetOpenDocuments()) {
    const doc::Document* model = engine.GetDocumentModel(db);
    // Compares the files themselves, not the spelling of the paths, so two different paths to one
    // file match. A model without a file is passed over.
    if (model && !model->file.empty() && std::filesystem::equivalent(model->file, file.GetFileSystemPath(), ignored))
      return db;
  }
  return nullptr;
}

// The profile a document of the book is checked with.
ProfileData ProfileFor(PreflightEngine& engine, const BookOptionValues& options, IDataBase* open,
                       const doc::Document& document, ZmString* name) {
  // The first profile of the document wins under this policy. An open document is asked through
  // its profile list, a closed one through the JSON it was loaded with. If neither gives a
  // profile, control falls out of this block to the working profile below.
  if (options.fPolicy == IPreflightOptions::kUseEmbeddedProfile) {
    if (open) {
      InterfacePtr<IPreflightProfileList> list(engine.QueryProfileList(open));
      InterfacePtr<IPreflightProfile> embedded(list && list->GetProfileCount() > 0 ? list->QueryNthProfile(0) : nullptr);
      if (embedded) {
        *name = embedded->GetName();
        return ProfileJson::FromProfile(embedded.get());
      }
    } else if (document.preflightProfiles.is_array() && !document.preflightProfiles.empty()) {
      ProfileData data;
      std::string ignored;
      // The parse error is dropped on purpose of the flow: an entry that can't be read leads to
      // the working profile, not to a failed check.
      if (ProfileJson::FromJson(document.preflightProfiles[0], "/preflightProfiles/0", &data, &ignored)) {
        *name = ZmString(data.fName, ZmString::kNoTranslate);
        return data;
      }
    }
  }
  // Serves the working-profile policy and also each embedded case that found nothing.
  InterfacePtr<IPreflightProfile> chosen(engine.QueryApplicationProfileOrDefault(options.fProfileName));
  *name = chosen ? chosen->GetName() : ZmString();
  return ProfileJson::FromProfile(chosen.get());
}
}  // namespace

// Without an engine or a results pointer nothing is written. Otherwise *results is cleared first
// and filled only at the very end, so a cancelled or refused run leaves it null and the partial
// tree is released with the local pointer. On success the caller takes over the reference.
ErrorCode PreflightCmdUtils::RunBookPreflight(IDataBase* book, const IPreflightBookOptions* options,
                                              const std::vector<LYFile>& documents, IPreflightProgress* progress,
                                              IPreflightResults** results) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || !results) return Refuse(kInvalidParameterError);
  *results = nullptr;
  const BookOptionValues values = options ? BookOptions::ValuesOf(options) : BookOptionValues();
  InterfacePtr<IPreflightResults> tree(CreateObject2<IPreflightResults>(kPreflightResultsBoss));
  // The cast of a null pointer is null, so this one test covers both a failed creation and an
  // object of another class.
  auto* impl = dynamic_cast<Results*>(tree.get());
  if (!impl) return Refuse(kFailure);
  const doc::Book* bookModel = engine->GetBookModel(book);
  impl->SetOrigin(book, true);
  // Under the embedded policy the tree as a whole has no single profile; the name used for each
  // document is added to its own record below.
  impl->SetProfileName(values.fPolicy == IPreflightOptions::kUseWorkingProfile ? values.fProfileName : ZmString());
  impl->SetRootRecord(PreflightResultRecord(kPreflightRootRecord,
                                            ZmString(bookModel ? bookModel->name : std::string(), ZmString::kNoTranslate),
                                            ZmString(), WideString("root")));
  if (progress) progress->SetRange(0, 100);
  const auto count = static_cast<int32>(documents.size());
  for (int32 i = 0; i < count; ++i) {
    // Cancelling is noticed between documents only; one that has been started is checked to its
    // end.
    if (progress && progress->IsCancelled()) return Refuse(kCancel);
    const LYFile& file = documents[static_cast<std::size_t>(i)];
    // The share of documents already finished: with three documents the positions are 0, 33 and
    // 66, and 100 follows after the loop.
    if (progress) progress->SetPosition(count ? i * 100 / count : 0, file.GetName());
    PreflightResultRecord record(kPreflightDocumentRecord, ZmString(file.GetName(), ZmString::kNoTranslate), ZmString(),
                                 WideString("document:") + file.GetPath());
    record.AddDetail(ZmString("kPreflightDetailFile"), ZmString(file.GetPath(), ZmString::kNoTranslate));
    // Added before the document is loaded, so that an unreadable one still has a record to hang
    // its problem on.
    const PreflightRecordID documentRecord = impl->AddChild(impl->GetRootRecordID(), record);

    IDataBase* open = OpenDocumentOf(*engine, file);
    // Declared outside the try block because document points to it until the end of this pass.
    doc::Document loaded;
    // An open document is checked as it stands in memory, not as last written to disk.
    const doc::Document* document = open ? engine->GetDocumentModel(open) : nullptr;
    if (!document) {
      try {
        loaded = doc::DocumentFile::Load(file.GetFileSystemPath());
        document = &loaded;
      } catch (const doc::DocumentFileError& error) {
        // A document that cannot be checked is a problem of the book, not an empty result.
        PreflightResultRecord problem(kPreflightErrorInstanceRecord, ZmString("kPreflightBookDocumentUnreadable"),
                                      ZmString("kPreflightBookDocumentUnreadableDescription"),
                                      WideString("document:") + file.GetPath() + WideString("/unreadable"));
        problem.AddDetail(ZmString("kPreflightDetailReason"), ZmString(error.what(), ZmString::kNoTranslate));
        problem.SetIndent(true);
        impl->AddChild(documentRecord, problem);
        // One unreadable document doesn't stop the others, and the run still returns kSuccess.
        continue;
      }
    }
    ZmString profileName;
    const ProfileData profile = ProfileFor(*engine, values, open, *document, &profileName);
    impl->AddDetail(documentRecord, ZmString("kPreflightDetailProfile"), profileName);
    // All pages are checked, so the empty range text is never parsed. The key is 0 for a document
    // that is not open.
    CheckRun run(CheckRun::RulesOf(profile),
                 CheckRun::ScopeOf(IPreflightOptions::kAllPages, WideString(), values.fLayerChoice,
                                   values.fIncludePasteboard, values.fIncludeNonPrinting, *document),
                 open ? engine->GetDocumentKey(open) : 0);
    run.RunAll(*document);
    run.AddRecords(impl, documentRecord, *document);
  }
  if (progress) progress->SetPosition(100, WideString());
  *results = tree.forget();
  return kSuccess;
}
