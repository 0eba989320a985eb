// The engine's stored state: the application's profiles and options in the
// state folder, and a document's or book's preflight data in its model.
#include <filesystem>

#include "host/preflight/IPreflightBookOptions.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "layoria/core/StateFolder.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/model/Document.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/PreflightEngineEntries.h"
#include "layoria/preflight/ProfileJson.h"
#include "layoria/preflight/ProfileList.h"

namespace layoria::preflight {

namespace {
// SaveApplicationState writes this tag and ReadApplicationState compares it exactly, so a changed
// value would make every existing state file be refused and set aside.
constexpr const char* kStateFormat = "layoria-preflight-state";
// Version 2 adds rules' severities; a state without them is written as
// version 1. Older versions are read, never set aside for their age.
constexpr int kStateVersion = 2;
}  // namespace

// Checks the envelope first, then the options, then the profiles, and stops at the first problem.
// It is all or nothing: one bad profile refuses the whole file. The outputs are filled along the
// way, so after a false return they may hold the options and the first few profiles, and the
// caller must discard them.
bool PreflightEngine::ReadApplicationState(const std::string& text, const std::string& label, OptionValues* options,
                                           std::vector<ProfileData>* profiles, std::string* error) {
  auto fail = [&](const std::string& at, const std::string& what) {
    *error = label + ": " + at + ": " + what;
    return false;
  };
  if (text.size() > ProfileLimits::kMaxFileBytes) {
    *error = label + ": the file is too large";
    return false;
  }
  nlohmann::json root;
  if (!ProfileJson::Parse(text, label, &root, error)) return false;
  if (!root.is_object()) return fail("/", "expected an object");
  auto format = root.find("format");
  if (format == root.end() || !format->is_string() || *format != kStateFormat)
    return fail("/format", "not a preflight state file");
  auto version = root.find("version");
  // The type test has to come before get, which throws on text or an object. Versions 1 and 2 pass
  // and 0 or 3 do not. The number is not handed on to the profile reader, so both versions are
  // read by the same rules.
  if (version == root.end() || !version->is_number_integer() || version->get<int64>() < 1 ||
      version->get<int64>() > kStateVersion)
    return fail("/version", "unsupported version");
  // Options may be absent; *options then keeps the values the caller gave it.
  if (auto stored = root.find("options"); stored != root.end()) {
    if (!ProfileJson::OptionsFromJson(*stored, "/options", options, error)) {
      *error = label + ": " + *error;
      return false;
    }
  }
  auto list = root.find("profiles");
  if (list == root.end() || !list->is_array()) return fail("/profiles", "expected a list of profiles");
  // Tested before the loop, so an oversized list costs no parsing.
  if (list->size() > ProfileLimits::kMaxProfiles) return fail("/profiles", "too many profiles");
  for (std::size_t i = 0; i < list->size(); ++i) {
    ProfileData data;
    // The index goes into the pointer, so a third profile without a name is reported as
    // "/profiles/2/name: missing", with the label put in front below.
    if (!ProfileJson::FromJson((*list)[i], "/profiles/" + std::to_string(i), &data, error)) {
      *error = label + ": " + *error;
      return false;
    }
    profiles->push_back(std::move(data));
  }
  return true;
}

// Reads into local values and touches the application database only once the whole file has been
// accepted, so a refused file leaves no half-loaded profiles behind.
void PreflightEngine::LoadApplicationState() {
  std::string text, readError;
  bool missing = false;
  if (!StateFolder::ReadFile(fStateFile, &text, &readError, &missing)) {
    // A missing file is an ordinary start without saved state and gives no warning; any other read
    // failure does.
    if (!missing) fWarnings.push_back(readError);
    return;
  }
  std::string error;
  OptionValues options;
  std::vector<ProfileData> profiles;
  if (!ReadApplicationState(text, fStateFile, &options, &profiles, &error)) {
    // Keep what was there for the user, and start afresh.
    std::string moveError;
    // An empty result means the file could not be moved, and moveError then says why. Loading ends
    // here in both cases, with the reason kept as a warning.
    const std::string aside = StateFolder::SetAside(fStateFile, &moveError);
    fWarnings.push_back(error + (aside.empty() ? " (could not be kept: " + moveError + ")"
                                               : " (moved aside to " + aside + ")"));
    return;
  }
  InterfacePtr<IPreflightProfileList> list(QueryProfileList(fAppDB));
  auto* listImpl = dynamic_cast<ProfileList*>(list.get());
  // CreateProfile only makes the profile in the database; it becomes part of the list through
  // InsertProfile.
  for (const ProfileData& data : profiles) {
    const UID uid = ProfileJson::CreateProfile(fAppDB, data);
    if (uid != kInvalidUID && listImpl) listImpl->InsertProfile(uid);
  }
  InterfacePtr<IPreflightOptions> stored(QueryOptions(fAppDB));
  if (auto* impl = dynamic_cast<Options*>(stored.get())) impl->SetValues(options);
}

// Looks the profile up by its built-in name key, not by translated text, so the test does not
// depend on the language. A profile already listed under that key is left as it is; otherwise a
// new one goes in at index 0.
void PreflightEngine::EnsureDefaultProfile() {
  InterfacePtr<IPreflightProfileList> list(QueryProfileList(fAppDB));
  auto* listImpl = dynamic_cast<ProfileList*>(list.get());
  if (!listImpl || listImpl->GetProfileIndex(WideString(kDefaultProfileNameKey)) >= 0) return;
  const UID uid = ProfileJson::CreateProfile(fAppDB, ProfileJson::DefaultProfile());
  if (uid != kInvalidUID) listImpl->InsertProfile(uid, 0);
}

// Builds the complete text in memory, tests it against the limits and only then replaces the file.
// Each failure leaves its reason in fLastSaveError, and a successful write clears it.
bool PreflightEngine::SaveApplicationState() {
  nlohmann::json profiles = nlohmann::json::array();
  bool severities = false;
  InterfacePtr<IPreflightProfileList> list(QueryProfileList(fAppDB));
  for (int32 n = 0; list && n < list->GetProfileCount(); ++n) {
    InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(n));
    if (!profile) continue;
    const ProfileData data = ProfileJson::FromProfile(profile.get());
    // One rule with a severity other than error, in any profile, is enough to raise the whole file
    // to version 2.
    severities = severities || ProfileJson::UsesSeverities(data);
    profiles.push_back(ProfileJson::ToJson(data));
  }
  InterfacePtr<IPreflightOptions> options(QueryOptions(fAppDB));
  nlohmann::json root{{"format", kStateFormat},
                      {"version", severities ? kStateVersion : 1},
                      {"options", ProfileJson::OptionsToJson(Options::ValuesOf(options.get()))},
                      {"profiles", std::move(profiles)}};
  // Never write what the next start would refuse: the stored file stays as it was.
  const std::size_t count = root["profiles"].size();
  // The count above is taken from root because the local array has been moved into it. The size
  // tested below is that of the very text that gets written, final line feed included, and so
  // matches what ReadApplicationState will measure.
  const std::string text = root.dump(2) + "\n";
  // Same limits as on reading, and here too a count or size exactly at the limit is accepted.
  if (count > ProfileLimits::kMaxProfiles || text.size() > ProfileLimits::kMaxFileBytes) {
    fLastSaveError = fStateFile + ": not saved: " + std::to_string(count) + " profiles would take " +
                     std::to_string(text.size()) + " bytes, more than the " +
                     std::to_string(ProfileLimits::kMaxProfiles) + " profiles or " +
                     std::to_string(ProfileLimits::kMaxFileBytes) +
                     " bytes the file may hold; remove some profiles to save the rest";
    return false;
  }
  std::string error;
  if (!StateFolder::WriteFileAtomically(fStateFile, text, &error)) {
    fLastSaveError = error;
    return false;
  }
  fLastSaveError.clear();
  return true;
}

// Fills the document's profile list first and settles its options second; the order matters
// because the options step counts the embedded profiles and looks names up among them. Faulty
// stored data only adds warnings and never stops the load. The application's off switch works one
// way: it turns a document off, but a document stored as off stays off when the application is on.
void PreflightEngine::LoadDocumentState(DocumentEntry& entry, bool isNew) {
  doc::Document& model = *entry.fModel;
  const std::string label = model.file.empty() ? model.name : model.file.string();
  InterfacePtr<IPreflightProfileList> list(QueryProfileList(entry.fDataBase));
  auto* listImpl = dynamic_cast<ProfileList*>(list.get());
  InterfacePtr<IPreflightOptions> appOptions(QueryOptions(fAppDB));
  const OptionValues app = Options::ValuesOf(appOptions.get());

  if (!isNew && listImpl) {
    if (!model.preflightProfiles.is_null() && !model.preflightProfiles.is_array()) {
      fWarnings.push_back(label + ": /preflightProfiles: expected a list of profiles; ignored");
    } else if (model.preflightProfiles.is_array()) {
      for (std::size_t i = 0; i < model.preflightProfiles.size() && i < ProfileLimits::kMaxProfiles; ++i) {
        ProfileData data;
        std::string error;
        // Unlike the application's file, a bad entry is skipped alone and the remaining profiles
        // still load.
        if (!ProfileJson::FromJson(model.preflightProfiles[i], "/preflightProfiles/" + std::to_string(i), &data,
                                   &error)) {
          fWarnings.push_back(label + ": " + error + "; the profile is left out");
          continue;
        }
        if (const UID uid = ProfileJson::CreateProfile(entry.fDataBase, data); uid != kInvalidUID)
          listImpl->InsertProfile(uid);
      }
    }
  }

  OptionValues values = app;  // a document without options of its own starts with the application's
  // The name copied from the application refers to its own list, so the embedded flag must not
  // come along with it.
  values.fUseEmbedded = false;
  bool stored = false;
  if (!isNew && model.preflightOptions.is_object()) {
    std::string error;
    OptionValues read;
    // Parsed into a separate value, so a failure leaves the application's options in place.
    if (ProfileJson::OptionsFromJson(model.preflightOptions, "/preflightOptions", &read, &error)) {
      values = read;
      stored = true;
    } else {
      fWarnings.push_back(label + ": " + error + "; the application's options are used");
    }
  }
  const bool hasEmbedded = listImpl && listImpl->GetProfileCount() > 0;
  if (isNew && app.fEmbedInNewDocuments && listImpl) {
    InterfacePtr<IPreflightProfile> working(QueryApplicationProfileOrDefault(app.fProfileName));
    if (working) {
      if (const UID uid = ProfileJson::CreateProfile(entry.fDataBase, ProfileJson::FromProfile(working.get()));
          uid != kInvalidUID) {
        listImpl->InsertProfile(uid);
        values.fUseEmbedded = true;
        // Named after the profile actually copied, so that the name matches the entry just
        // embedded.
        values.fProfileName = working->GetName();
      }
    }
  } else if (!isNew) {
    if (app.fPolicy == IPreflightOptions::kUseEmbeddedProfile && hasEmbedded) {
      // Checked with its embedded profile: the one its options name, else the first.
      const bool keepName =
          stored && values.fUseEmbedded && listImpl->GetProfileIndex(values.fProfileName) >= 0;
      InterfacePtr<IPreflightProfile> first(listImpl->QueryNthProfile(0));
      values.fUseEmbedded = true;
      if (!keepName && first) values.fProfileName = first->GetName();
    } else {
      // Also reached under the embedded policy when the document has no profiles. The stored name
      // survives only if the document had readable options, the application's list knows the name
      // and the policy is not the working profile; otherwise the application's choice replaces it.
      InterfacePtr<IPreflightProfileList> appList(QueryProfileList(fAppDB));
      const bool known = appList && appList->GetProfileIndex(values.fProfileName) >= 0;
      values.fUseEmbedded = false;
      if (app.fPolicy == IPreflightOptions::kUseWorkingProfile || !stored || !known)
        values.fProfileName = app.fProfileName;
    }
  }
  // With every preflight switched off, documents open off too.
  if (app.fOff) values.fOff = true;
  InterfacePtr<IPreflightOptions> options(QueryOptions(entry.fDataBase));
  if (auto* impl = dynamic_cast<Options*>(options.get())) impl->SetValues(values);
}

// Rebuilds both members from the live list and options. They are replaced, not merged, so entries
// that were left out on loading are not carried over.
void PreflightEngine::WriteDocumentState(DocumentEntry& entry) {
  if (!entry.fModel) return;
  nlohmann::json profiles = nlohmann::json::array();
  InterfacePtr<IPreflightProfileList> list(QueryProfileList(entry.fDataBase));
  for (int32 n = 0; list && n < list->GetProfileCount(); ++n) {
    InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(n));
    if (profile) profiles.push_back(ProfileJson::ToJson(ProfileJson::FromProfile(profile.get())));
  }
  InterfacePtr<IPreflightOptions> options(QueryOptions(entry.fDataBase));
  entry.fModel->preflightProfiles = std::move(profiles);
  entry.fModel->preflightOptions = ProfileJson::OptionsToJson(Options::ValuesOf(options.get()));
  entry.fModel->modified = true;
}

// A book without an options interface gets a null value, which replaces whatever was stored
// before.
void PreflightEngine::WriteBookState(BookEntry& entry) {
  if (!entry.fModel) return;
  InterfacePtr<IPreflightBookOptions> options(QueryBookOptions(entry.fDataBase));
  entry.fModel->preflightOptions =
      options ? ProfileJson::BookOptionsToJson(BookOptions::ValuesOf(options.get())) : nlohmann::json();
  entry.fModel->modified = true;
}

}  // namespace layoria::preflight
