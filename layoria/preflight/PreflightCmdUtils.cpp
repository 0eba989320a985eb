// The engine's commands (host/preflight/PreflightCmdUtils.h): each checks its
// arguments first, so that a refused command changes nothing, then makes its
// change inside one host command.
#include "host/preflight/PreflightCmdUtils.h"

#include "host/core/ErrorUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightRuleList.h"
#include "layoria/preflight/BookOptions.h"
#include "layoria/preflight/InterchangeFile.h"
#include "layoria/preflight/Options.h"
#include "layoria/preflight/PreflightCommand.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/Profile.h"
#include "layoria/preflight/ProfileJson.h"
#include "layoria/preflight/ProfileList.h"

using namespace layoria::preflight;

namespace {
// Sets the global error code to the one returned, so that a caller looking at either sees the same
// failure.
ErrorCode Refuse(ErrorCode error) {
  ErrorUtils::ZmSetGlobalErrorCode(error);
  return error;
}

// The commands need ProfileList itself to insert and remove profiles. The result is null for a
// null list or another implementation; it is a borrowed pointer, so |list| must outlive it.
ProfileList* ListImpl(const InterfacePtr<IPreflightProfileList>& list) { return dynamic_cast<ProfileList*>(list.get()); }

// A name no profile of |list| has: |name|, else "name 1", "name 2" ...
WideString UniqueName(const IPreflightProfileList* list, const WideString& name) {
  // With "Print" and "Print 1" taken, "Print" comes back as "Print 2". The name is free only until
  // the list changes, so insert the profile before asking for another.
  if (list->GetProfileIndex(name) < 0) return name;
  for (int32 i = 1;; ++i) {
    WideString candidate = name + WideString(" ") + WideString::FromNumber(i);
    if (list->GetProfileIndex(candidate) < 0) return candidate;
  }
}

// The entry leaves the list before the object is deleted, so that the list never names a profile
// that is gone.
void DeleteFromList(ProfileList* list, IDataBase* db, UID uid) {
  list->RemoveProfile(uid);
  PreflightProfileUtils::DeleteProfileObject(UIDRef(db, uid));
}

// Where a stored profile is: its list (application or document), or null.
InterfacePtr<IPreflightProfileList> ListHolding(PreflightEngine* engine, const UIDRef& profile) {
  // A profile object that exists but stands in no list, such as one made by CopyProfileToDataBase,
  // also gives null; deleting or overwriting it is then refused as not found.
  InterfacePtr<IPreflightProfileList> list(engine->QueryProfileList(profile.GetDataBase()));
  if (!list || list->GetProfileIndexByUID(profile.GetUID()) < 0) return InterfacePtr<IPreflightProfileList>();
  return list;
}
}  // namespace

namespace PreflightCmdUtils {

// Replaces whatever profiles the document holds with a single copy of |profile|. The document's
// options are not set here.
ErrorCode EmbedProfile(const UIDRef& profile, IDataBase* document, UID* embedded) {
  if (embedded) *embedded = kInvalidUID;
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || !engine->IsOpenDocument(document)) return Refuse(kPreflightNoDocumentError);
  InterfacePtr<IPreflightProfile> source(static_cast<IPreflightProfile*>(profile.Instantiate(IID_IPREFLIGHTPROFILE)));
  if (!source) return Refuse(kNotFoundError);
  // The content is copied out before the command starts, because |profile| may be one of the
  // document's own embedded profiles, which the command deletes before it creates the new one.
  const ProfileData data = ProfileJson::FromProfile(source.get());
  return PreflightCommand::Run("kPreflightEmbedProfileCmd", document, {document}, [=]() {
    InterfacePtr<IPreflightProfileList> list(engine->QueryProfileList(document));
    ProfileList* impl = ListImpl(list);
    if (!impl) return kFailure;
    while (impl->GetProfileCount() > 0) DeleteFromList(impl, document, impl->GetNthProfileUID(0));
    // The list is empty by now, so the name of the new profile cannot clash with another.
    const UID uid = ProfileJson::CreateProfile(document, data);
    if (uid == kInvalidUID) return kFailure;
    impl->InsertProfile(uid);
    if (embedded) *embedded = uid;
    return kSuccess;
  });
}

// Removes every profile embedded in the document. With kUnembedKeep the first of them is copied to
// the application's list, unless a profile of that name is already there: the command then still
// succeeds and |kept| stays kInvalidUID.
ErrorCode UnembedProfile(IDataBase* document, int32 mode, UID* kept) {
  if (kept) *kept = kInvalidUID;
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || !engine->IsOpenDocument(document)) return Refuse(kPreflightNoDocumentError);
  InterfacePtr<IPreflightProfileList> list(engine->QueryProfileList(document));
  if (!list || list->GetProfileCount() == 0) return Refuse(kPreflightNotEmbeddedError);
  if (mode != kUnembedDiscard && mode != kUnembedKeep) return Refuse(kInvalidParameterError);
  IDataBase* app = engine->GetApplicationDataBase();
  // The application's database is named beside the document's because a kept profile is created
  // there.
  return PreflightCommand::Run("kPreflightUnembedProfileCmd", document, {document, app}, [=]() {
    InterfacePtr<IPreflightProfileList> docList(engine->QueryProfileList(document));
    InterfacePtr<IPreflightProfileList> appList(engine->QueryProfileList(app));
    ProfileList* docImpl = ListImpl(docList);
    ProfileList* appImpl = ListImpl(appList);
    if (!docImpl || !appImpl) return kFailure;
    InterfacePtr<IPreflightProfile> first(docImpl->QueryNthProfile(0));
    if (mode == kUnembedKeep && first && appImpl->GetProfileIndex(first->GetName()) < 0) {
      const UID uid = ProfileJson::CreateProfile(app, ProfileJson::FromProfile(first.get()));
      if (uid == kInvalidUID) return kFailure;
      appImpl->InsertProfile(uid);
      if (kept) *kept = uid;
    }
    // Lets go of the profile before the loop below deletes its object.
    first.reset();
    while (docImpl->GetProfileCount() > 0) DeleteFromList(docImpl, document, docImpl->GetNthProfileUID(0));
    InterfacePtr<IPreflightOptions> options(engine->QueryOptions(document));
    // No embedded profile is left for the document to use, so the option must not go on asking for
    // one.
    if (options) options->SetUseEmbeddedProfile(false);
    return kSuccess;
  });
}

// Adds a profile with the registry's rules to the application's list. Unlike an import, a name
// already taken is refused and not numbered.
ErrorCode CreateProfile(const ZmString& name, const ZmString& description, UID* created) {
  if (created) *created = kInvalidUID;
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) return Refuse(kFailure);
  // CheckName answers with an empty text when the name is acceptable.
  if (!ProfileJson::CheckName(name).empty()) return Refuse(kInvalidParameterError);
  IDataBase* app = engine->GetApplicationDataBase();
  InterfacePtr<IPreflightProfileList> list(engine->QueryProfileList(app));
  if (!list) return Refuse(kFailure);
  if (list->GetProfileIndex(name) >= 0) return Refuse(kAlreadyExistsError);
  ProfileData data;
  data.fName = name;
  data.fDescription = description;
  data.fRules = ProfileJson::RegistryRules(true);
  return PreflightCommand::Run("kPreflightCreateProfileCmd", app, {app}, [=]() {
    InterfacePtr<IPreflightProfileList> appList(engine->QueryProfileList(app));
    ProfileList* impl = ListImpl(appList);
    // A missing list also yields kInvalidUID, so the one test below covers both failures and
    // |impl| can be used after it.
    const UID uid = impl ? ProfileJson::CreateProfile(app, data) : kInvalidUID;
    if (uid == kInvalidUID) return kFailure;
    impl->InsertProfile(uid);
    if (created) *created = uid;
    return kSuccess;
  });
}

ErrorCode DeleteProfile(const UIDRef& profile) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) return Refuse(kFailure);
  InterfacePtr<IPreflightProfileList> list(ListHolding(engine, profile));
  if (!list) return Refuse(kNotFoundError);
  IDataBase* db = profile.GetDataBase();
  InterfacePtr<IPreflightProfile> stored(static_cast<IPreflightProfile*>(profile.Instantiate(IID_IPREFLIGHTPROFILE)));
  // The built-in profile is protected in the application's database only; a document's embedded
  // profile can be deleted whatever IsBuiltIn says.
  if (db == engine->GetApplicationDataBase() && stored && stored->IsBuiltIn())
    return Refuse(kPreflightBuiltInProfileError);
  const UID uid = profile.GetUID();
  return PreflightCommand::Run("kPreflightDeleteProfileCmd", db, {db}, [=]() {
    InterfacePtr<IPreflightProfileList> holder(engine->QueryProfileList(db));
    ProfileList* impl = ListImpl(holder);
    if (!impl) return kFailure;
    DeleteFromList(impl, db, uid);
    // Deleting a document's last profile turns the use of an embedded one off, as unembedding
    // does. With two profiles embedded, deleting one leaves the option alone.
    if (db != engine->GetApplicationDataBase() && impl->GetProfileCount() == 0) {
      InterfacePtr<IPreflightOptions> options(engine->QueryOptions(db));
      if (options) options->SetUseEmbeddedProfile(false);
    }
    return kSuccess;
  });
}

// Changes the stored profile in place, so its UID and its position in the list stay valid. The
// target must be in a list; the source can be any profile object.
ErrorCode OverwriteProfile(const IPreflightProfile* source, const UIDRef& target) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || !source) return Refuse(kInvalidParameterError);
  if (!ListHolding(engine, target)) return Refuse(kNotFoundError);
  const ProfileData data = ProfileJson::FromProfile(source);
  IDataBase* db = target.GetDataBase();
  return PreflightCommand::Run("kPreflightOverwriteProfileCmd", db, {db}, [=]() {
    InterfacePtr<IPreflightProfile> stored(static_cast<IPreflightProfile*>(target.Instantiate(IID_IPREFLIGHTPROFILE)));
    if (!stored) return kFailure;
    // The built-in profile keeps the keys it is stored under.
    const bool builtIn = stored->IsBuiltIn();
    // The flag is passed twice, for the name and for the description. An ordinary target takes
    // both from the source.
    ProfileJson::ApplyTo(stored.get(), data, builtIn, builtIn);
    return kSuccess;
  });
}

// Creates the profile object without entering it in any list, so |copy| is how the caller finds it
// again. It needs no running engine, only a database.
ErrorCode CopyProfileToDataBase(const IPreflightProfile* source, IDataBase* db, UID* copy) {
  if (copy) *copy = kInvalidUID;
  if (!source || !db) return Refuse(kInvalidParameterError);
  const ProfileData data = ProfileJson::FromProfile(source);
  return PreflightCommand::Run("kPreflightCopyProfileCmd", db, {db}, [=]() {
    const UID uid = ProfileJson::CreateProfile(db, data);
    if (uid == kInvalidUID) return kFailure;
    if (copy) *copy = uid;
    return kSuccess;
  });
}

ErrorCode ImportProfile(const LYFile& file, UID* imported, WideString* error) {
  if (imported) *imported = kInvalidUID;
  if (error) error->clear();
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) return Refuse(kFailure);
  ProfileData data;
  std::string why;
  // The file is read and checked in full before the command starts, so a bad file leaves the
  // database as it was and |error| tells the file and the place.
  const ErrorCode read = InterchangeFile::Read(file, &data, &why);
  if (read != kSuccess) {
    if (error) *error = WideString(why);
    return Refuse(read);
  }
  IDataBase* app = engine->GetApplicationDataBase();
  // The lambda is mutable because it alters its own copy of |data| below.
  return PreflightCommand::Run("kPreflightImportProfileCmd", app, {app}, [=]() mutable {
    InterfacePtr<IPreflightProfileList> list(engine->QueryProfileList(app));
    ProfileList* impl = ListImpl(list);
    if (!impl) return kFailure;
    // A file may carry the built-in profile's key as its name: it comes in as an ordinary profile.
    if (data.fName == WideString(kDefaultProfileNameKey)) data.fName = ZmString::Translated(data.fName);
    // Tested apart from the name, since a file can carry one key without the other.
    if (data.fDescription == WideString(kDefaultProfileDescriptionKey))
      data.fDescription = ZmString::Translated(data.fDescription);
    // Comes after the translation, so that the name compared with the list is the one that will be
    // stored. Importing "Print" beside an existing "Print" adds "Print 1".
    data.fName = UniqueName(impl, data.fName);
    const UID uid = ProfileJson::CreateProfile(app, data);
    if (uid == kInvalidUID) return kFailure;
    impl->InsertProfile(uid);
    if (imported) *imported = uid;
    return kSuccess;
  });
}

// Runs outside any command, because it writes a file and changes no database.
ErrorCode ExportProfile(const IPreflightProfile* profile, const LYFile& file) {
  if (!profile || file.IsEmpty()) return Refuse(kInvalidParameterError);
  std::string why;
  const ErrorCode written = InterchangeFile::Write(ProfileJson::FromProfile(profile), file, &why);
  return written == kSuccess ? kSuccess : Refuse(written);
}

ErrorCode SetPreflightOn(IDataBase* document, bool on) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || !engine->IsOpenDocument(document)) return Refuse(kPreflightNoDocumentError);
  return PreflightCommand::Run(on ? "kPreflightTurnOnCmd" : "kPreflightTurnOffCmd", document, {document}, [=]() {
    InterfacePtr<IPreflightOptions> options(engine->QueryOptions(document));
    if (!options) return kFailure;
    // The option is stored as "off", hence the negation: turning preflight on stores false.
    options->SetPreflightOff(!on);
    return kSuccess;
  });
}

ErrorCode SetPreflightOnForAll(bool on) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) return Refuse(kFailure);
  // The application's own options are set along with those of the open documents, so the command
  // has something to change even when no document is open.
  std::vector<IDataBase*> touched = engine->GetOpenDocuments();
  touched.push_back(engine->GetApplicationDataBase());
  return PreflightCommand::Run(on ? "kPreflightTurnOnAllCmd" : "kPreflightTurnOffAllCmd",
                               engine->GetApplicationDataBase(), touched, [=]() {
                                 for (IDataBase* db : touched) {
                                   InterfacePtr<IPreflightOptions> options(engine->QueryOptions(db));
                                   // A database without options is passed over, so that it does
                                   // not stop the change for the others.
                                   if (options) options->SetPreflightOff(!on);
                                 }
                                 return kSuccess;
                               });
}

ErrorCode SetApplicationOptions(const IPreflightOptions* options) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || !options) return Refuse(kInvalidParameterError);
  // Copied through the interface before the command starts, so the caller can hand in any
  // implementation, the stored options included.
  const OptionValues values = Options::ValuesOf(options);
  IDataBase* app = engine->GetApplicationDataBase();
  return PreflightCommand::Run("kPreflightSetOptionsCmd", app, {app}, [=]() {
    InterfacePtr<IPreflightOptions> stored(engine->QueryOptions(app));
    // SetValues is not part of the interface, so the concrete class is needed. It replaces all the
    // values at once, where separate setters could send a notice for each.
    auto* impl = dynamic_cast<Options*>(stored.get());
    if (!impl) return kFailure;
    impl->SetValues(values);
    return kSuccess;
  });
}

// Does for one open document what SetApplicationOptions does for the application. The document is
// checked first, so a closed one is reported even when |options| is null as well.
ErrorCode SetDocumentOptions(IDataBase* document, const IPreflightOptions* options) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || !engine->IsOpenDocument(document)) return Refuse(kPreflightNoDocumentError);
  if (!options) return Refuse(kInvalidParameterError);
  const OptionValues values = Options::ValuesOf(options);
  return PreflightCommand::Run("kPreflightSetOptionsCmd", document, {document}, [=]() {
    InterfacePtr<IPreflightOptions> stored(engine->QueryOptions(document));
    auto* impl = dynamic_cast<Options*>(stored.get());
    if (!impl) return kFailure;
    impl->SetValues(values);
    return kSuccess;
  });
}

namespace {
// Serves both book commands: |create| demands that the book has no options yet, and its absence
// demands that it has some. Both conditions are tested before the command starts.
ErrorCode StoreBookOptions(IDataBase* book, const IPreflightBookOptions* options, bool create) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || !engine->IsOpenBook(book)) return Refuse(kPreflightNoDocumentError);
  if (!options) return Refuse(kInvalidParameterError);
  InterfacePtr<IPreflightBookOptions> existing(engine->QueryBookOptions(book));
  if (create && existing) return Refuse(kAlreadyExistsError);
  if (!create && !existing) return Refuse(kNotFoundError);
  const BookOptionValues values = BookOptions::ValuesOf(options);
  return PreflightCommand::Run("kPreflightSetBookOptionsCmd", book, {book}, [=]() {
    InterfacePtr<IPreflightBookOptions> stored(create ? engine->CreateBookOptions(book) : engine->QueryBookOptions(book));
    auto* impl = dynamic_cast<BookOptions*>(stored.get());
    if (!impl) return kFailure;
    impl->SetValues(values);
    // Gaining options is a change to the book in itself, so it is noted here explicitly; an update
    // gets no such note from this function.
    if (create) engine->NoteChange(book, kInvalidUID, PreflightEngine::Change::kBookOptions);
    return kSuccess;
  });
}
}  // namespace

// For a book without options of its own; one that has them is refused with kAlreadyExistsError.
ErrorCode SetBookOptions(IDataBase* book, const IPreflightBookOptions* options) {
  return StoreBookOptions(book, options, true);
}

// For a book that already has options; one without is refused with kNotFoundError.
ErrorCode UpdateBookOptions(IDataBase* book, const IPreflightBookOptions* options) {
  return StoreBookOptions(book, options, false);
}

}  // namespace PreflightCmdUtils

namespace PreflightProfileUtils {

// Works directly on |target| and opens no command of its own. A null argument, or a profile copied
// onto itself, does nothing.
void CopyProfileContent(const IPreflightProfile* source, IPreflightProfile* target, bool keepName,
                        bool keepDescription) {
  if (!source || !target || source == target) return;
  ProfileJson::ApplyTo(target, ProfileJson::FromProfile(source), keepName, keepDescription);
}

// Deletes the object but does not look for it in any list, so take it off its list first, as
// DeleteFromList does.
ErrorCode DeleteProfileObject(const UIDRef& profile) {
  IDataBase* db = profile.GetDataBase();
  if (!profile.ExistsInDB()) return kNotFoundError;
  {
    // The inner block releases both interface pointers before DeleteUID removes the object they
    // refer to.
    InterfacePtr<IPreflightProfile> stored(static_cast<IPreflightProfile*>(profile.Instantiate(IID_IPREFLIGHTPROFILE)));
    // The UID exists but does not give a profile, so nothing is deleted.
    if (!stored) return kInvalidParameterError;
    InterfacePtr<IPreflightRuleList> rules(stored->QueryRuleList());
    // The rules are reached through the profile, so they are cleared while it still exists.
    if (rules) rules->ClearRules();
  }
  return db->DeleteUID(profile.GetUID());
}

}  // namespace PreflightProfileUtils
