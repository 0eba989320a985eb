// The preflight engine's commands. Each returns kSuccess or an error code,
// which also becomes the global error code (ErrorUtils). The ones that change
// stored profiles or options run as host commands, so that they are undoable
// and a command sequence around several is one undo step.
#pragma once

#include <vector>

#include "host/core/HostAPI.h"
#include "host/core/LYFile.h"
#include "host/core/UIDRef.h"
#include "host/core/ZmString.h"

class IDataBase;
class IPreflightBookOptions;
class IPreflightOptions;
class IPreflightProfile;
class IPreflightProgress;
class IPreflightResults;

namespace PreflightCmdUtils {
// How UnembedProfile treats the embedded profile.
enum UnembedMode : int32 {
  kUnembedDiscard = 0,  // removes it from the document
  kUnembedKeep = 1,     // also adds it to the application profiles, unless one has its name
};

// Embeds a copy of |profile| into |document|, replacing the profile embedded
// there before. *embedded (when given) is the new embedded profile's UID.
HOST_API ErrorCode EmbedProfile(const UIDRef& profile, IDataBase* document, UID* embedded = nullptr);
// Removes |document|'s embedded profile; its options then name the
// application profile of the same name. kPreflightNotEmbeddedError when
// there is none. With kUnembedKeep, *kept (when given) is the UID of the
// application profile it was added as (kInvalidUID when not added).
HOST_API ErrorCode UnembedProfile(IDataBase* document, int32 mode, UID* kept = nullptr);

// A new application profile with every registered rule at its defaults.
// kAlreadyExistsError when a profile of that name exists; kInvalidParameterError for a blank name.
HOST_API ErrorCode CreateProfile(const ZmString& name, const ZmString& description, UID* created = nullptr);
// Deletes a stored profile (application or embedded) with its rules.
// kPreflightBuiltInProfileError for the built-in profile.
HOST_API ErrorCode DeleteProfile(const UIDRef& profile);
// Makes the stored |target| a copy of |source| (name, description, rules).
// The built-in profile keeps its stored name and description.
HOST_API ErrorCode OverwriteProfile(const IPreflightProfile* source, const UIDRef& target);
// A copy of |source| (with its rules) in |db|, in no list; *copy is its UID.
HOST_API ErrorCode CopyProfileToDataBase(const IPreflightProfile* source, IDataBase* db, UID* copy);

// Reads a profile interchange file (docs/preflight.md) into the application
// profiles. The whole file is checked first; a malformed or hostile file is
// refused with kFormatError (kFileError when it cannot be read) and *error
// says what is wrong, naming the file and the place; nothing changes then.
// A name that is taken gets a number ("Print 1").
HOST_API ErrorCode ImportProfile(const LYFile& file, UID* imported = nullptr, WideString* error = nullptr);
// Writes |profile| as an interchange file (atomically).
HOST_API ErrorCode ExportProfile(const IPreflightProfile* profile, const LYFile& file);

// Live preflight on or off for one document, or for every open document and
// the application setting new documents start with.
HOST_API ErrorCode SetPreflightOn(IDataBase* document, bool on);
HOST_API ErrorCode SetPreflightOnForAll(bool on);

// Stores a copy of |options| as the application's, a document's or a book's options.
HOST_API ErrorCode SetApplicationOptions(const IPreflightOptions* options);
HOST_API ErrorCode SetDocumentOptions(IDataBase* document, const IPreflightOptions* options);
// Gives a book its first stored options (kAlreadyExistsError when it has some) ...
HOST_API ErrorCode SetBookOptions(IDataBase* book, const IPreflightBookOptions* options);
// ... or replaces the stored ones (kNotFoundError when it has none).
HOST_API ErrorCode UpdateBookOptions(IDataBase* book, const IPreflightBookOptions* options);

// Checks |documents| (the book's files, in book order) with |options| and
// gives one results tree: a document record per file, each with its
// categories, rules and instances. Open documents are checked as they are in
// memory. |progress| (may be null) runs from 0 to 100. kCancel when cancelled.
HOST_API ErrorCode RunBookPreflight(IDataBase* book, const IPreflightBookOptions* options, const std::vector<LYFile>& documents,
                           IPreflightProgress* progress, IPreflightResults** results);
}  // namespace PreflightCmdUtils

// Helpers on profile objects that are not commands (the profiles dialog's
// working copies): they change the objects directly.
namespace PreflightProfileUtils {
// Copies name, description and rules of |source| onto |target| (its old
// rules are deleted); |keepName| / |keepDescription| leave those as they are.
HOST_API void CopyProfileContent(const IPreflightProfile* source, IPreflightProfile* target, bool keepName = false,
                        bool keepDescription = false);
// Deletes a profile boss and its rules from its database.
HOST_API ErrorCode DeleteProfileObject(const UIDRef& profile);
}  // namespace PreflightProfileUtils
