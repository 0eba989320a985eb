/*
 * Resolves the profile text of a command to a profile file, a stored profile or no choice at all,
 * then applies that choice to a document. Choose does the lookup and reports errors; ApplyTo later
 * changes the document's preflight options to match.
 */
#include "layoria/app/ProfileChoice.h"

#include <filesystem>
#include <iostream>

#include "host/core/IObjectModel.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/preflight/PreflightIDs.h"
#include "layoria/app/AppCommand.h"
#include "layoria/app/ProfileNames.h"
#include "layoria/core/DataBase.h"
#include "layoria/preflight/InterchangeFile.h"

namespace layoria::app {

namespace fs = std::filesystem;

namespace {
// The extension alone is enough, so a mistyped "x.lyprofile" is reported as an unreadable file,
// not an unknown profile. The error code overload keeps a failed file lookup from throwing.
bool LooksLikeFile(const std::string& text) {
  std::error_code ec;
  return fs::path(text).extension() == ".lyprofile" || fs::is_regular_file(text, ec);
}
}  // namespace

// Files are tried before stored names, so an existing file wins over a stored profile of the same
// name. The status is written only on failure.
std::optional<ProfileChoice> ProfileChoice::Choose(const std::string& profile, int* status) {
  ProfileChoice choice;
  if (profile.empty()) return choice;
  if (LooksLikeFile(profile)) {
    std::string error;
    if (preflight::InterchangeFile::Read(LYFile(fs::path(profile)), &choice.fData, &error) != kSuccess) {
      std::cerr << "layoria: " << error << "\n";
      *status = kExitFailure;
      return std::nullopt;
    }
    choice.fKind = Kind::kFile;
    return choice;
  }
  if (InterfacePtr<IPreflightProfile> stored = ProfileNames::Find(profile); stored) {
    choice.fKind = Kind::kStored;
    choice.fStoredName = stored->GetName();
    return choice;
  }
  std::cerr << "layoria: " << ProfileNames::NotFound(profile) << "\n";
  *status = kExitUsage;
  return std::nullopt;
}

// Preflight is switched on first, whatever the kind, and stays on if a later step fails.
ErrorCode ProfileChoice::ApplyTo(IDataBase* document) const {
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  if (!manager) return kFailure;
  if (!manager->IsPreflightOn(document))
    if (ErrorCode error = PreflightCmdUtils::SetPreflightOn(document, true); error != kSuccess) return error;
  if (fKind == Kind::kDocument) return kSuccess;
  InterfacePtr<IPreflightOptions> current(manager->QueryOptions(document));
  InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  if (!current || !options) return kFailure;
  // Starts from the document's current options so that only the profile name and the embedded flag
  // change.
  options->CopyOptions(current.get());
  if (fKind == Kind::kStored) {
    options->SetProfileName(fStoredName);
    options->SetUseEmbeddedProfile(false);
  } else {
    // The file's profile is built in a temporary database, since embedding takes a reference to a
    // stored object; it must live until EmbedProfile returns.
    DataBase scratch(WideString("profile"));
    const UID uid = preflight::ProfileJson::CreateProfile(&scratch, fData);
    if (uid == kInvalidUID) return kFailure;
    if (ErrorCode error = PreflightCmdUtils::EmbedProfile(UIDRef(&scratch, uid), document); error != kSuccess)
      return error;
    options->SetProfileName(ZmString(fData.fName, ZmString::kNoTranslate));
    options->SetUseEmbeddedProfile(true);
  }
  // Comes last, so a failed embedding leaves the options unset.
  return PreflightCmdUtils::SetDocumentOptions(document, options.get());
}

}  // namespace layoria::app
