// What the preflight views share about profiles and the preflight state: a
// profile by name, the built-in profiles, profile names as the drop-downs
// show them (decorated with the embedded or working suffix) and back, the
// profile chosen in the Preflight panel, embedding and unembedding with the
// user's confirmation, the profile that applies to the front document,
// preflight on and off, and the file a report goes to. On the host's
// utilities boss:
//
//   Utils<IPrivatePreflightUIUtils> utils;
//   ZmString shown;
//   utils->AppendWorkingSuffix(profile->GetName(), shown);   // "[Basic] (working)"
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/ZmString.h"
#include "preflightui/source/utils/PreflightUIUtilsIDs.h"

class IDataBase;
class IPreflightProfile;
class IPreflightProfileList;
class IPreflightResults;

class IPrivatePreflightUIUtils : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPRIVATEPREFLIGHTUIUTILS };

  // The list's profile of that stored name (new reference), or null.
  virtual IPreflightProfile* QueryProfileByName(const IPreflightProfileList* list, const ZmString& name) const = 0;
  // Whether the list has a profile of that name whose stored name is one of
  // the built-in names.
  virtual bool IsBuiltInProfile(const IPreflightProfileList* list, const ZmString& name) const = 0;

  // A profile name as shown with its suffix (a built-in name translated),
  // not translatable; stripping gives back the stored name (a built-in
  // profile's key, untranslated).
  virtual void AppendEmbeddedSuffix(const ZmString& name, ZmString& decorated) const = 0;
  virtual void StripEmbeddedSuffix(const ZmString& decorated, ZmString& name) const = 0;
  virtual void AppendWorkingSuffix(const ZmString& name, ZmString& decorated) const = 0;
  virtual void StripWorkingSuffix(const ZmString& decorated, ZmString& name) const = 0;

  // The profile chosen in the Preflight panel's drop-down, as stored, and
  // whether it is the working profile's entry or the document's embedded
  // profile's. Empty and both false without the panel.
  virtual void GetPanelProfileName(ZmString& name, bool16& isWorking, bool16& isEmbedded) const = 0;

  // Embeds |profile| (may be null: only the question is asked) into the
  // document of |documentProfiles|. When the document's embedded profile has
  // no namesake among the application profiles, the user is asked first:
  // kCancel when they cancel, nothing changed. Else the engine's error code.
  virtual ErrorCode EmbedProfileInDocument(IPreflightProfileList* documentProfiles, IPreflightProfile* profile) = 0;
  // Unembeds the document's profile, keeping it among the application
  // profiles. When an application profile has the name of |embedded| (may be
  // null), the embedded one is not kept: the user is asked first (kCancel).
  virtual ErrorCode UnembedProfileFromDocument(IPreflightProfileList* documentProfiles,
                                               IPreflightProfile* embedded) = 0;

  // The profile the front document is checked with (the working profile
  // without a document); with |fallBack| an embedded profile that the
  // options name but the document lacks falls back to the document's first.
  // Null only when not even the built-in profile exists.
  virtual IPreflightProfile* QueryActiveProfileFromActiveSelection(bool16& fallBack) const = 0;

  // Live preflight of the document (null: the application's setting).
  virtual bool IsPreflightOn(IDataBase* db) const = 0;
  // Switches the document's preflight off when it is on, on when it is off.
  virtual void TogglePreflight(IDataBase* db) = 0;

  // Asks the user, through the host's save dialog, where the report of
  // |results| goes; true with |reportFile| when they chose a file in a
  // folder that can take it. Nothing is written.
  virtual bool ChooseReportFile(const IPreflightResults* results, const WideString& baseName, bool16 isBook,
                                const ZmString& profileName, LYFile* reportFile) = 0;

protected:
  ~IPrivatePreflightUIUtils() override = default;
};
