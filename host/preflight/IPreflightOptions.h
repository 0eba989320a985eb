// Preflight options: the application's, each document's, and free-standing
// copies (a dialog's working copy, made with kPreflightOptionsBoss). Every
// options object holds every value; some have meaning at one level only.
// Stored options change only through the engine's commands; they announce
// kPreflightOptionsChangedMsg on IID_IPREFLIGHTOPTIONS with the options as
// changedBy. Meanings are documented in docs/preflight.md.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightIDs.h"

class IDataBase;

class IPreflightOptions : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTOPTIONS };

  // Scope.
  enum { kAllPages = 0, kPageRange = 1 };
  // Embedded-profile policy (application level).
  enum { kUseEmbeddedProfile = 0, kUseWorkingProfile = 1 };
  // Document choice: which layers are checked.
  enum { kVisiblePrintableLayers = 0, kVisibleLayers = 1, kAllLayers = 2 };

  // Off: the document is not checked (application level: new documents
  // start off, and the "all preflights" switch reads it).
  virtual bool GetPreflightOff() const = 0;
  virtual void SetPreflightOff(bool off) = 0;

  // The profile's name: the working profile (application level), or the
  // profile the document is checked with.
  virtual ZmString GetProfileName() const = 0;
  virtual void SetProfileName(const ZmString& name) = 0;
  // Document level: the named profile is the document's embedded profile
  // (rather than an application profile of that name).
  virtual bool GetUseEmbeddedProfile() const = 0;
  virtual void SetUseEmbeddedProfile(bool embedded) = 0;

  // Application level: kUseEmbeddedProfile checks an opened document with
  // its embedded profile; kUseWorkingProfile with the working profile.
  virtual int32 GetEmbeddedProfilePolicy() const = 0;
  virtual void SetEmbeddedProfilePolicy(int32 policy) = 0;
  // Application level: embed the working profile into new documents.
  virtual bool GetEmbedWorkingProfileInNewDocuments() const = 0;
  virtual void SetEmbedWorkingProfileInNewDocuments(bool embed) = 0;

  // Document level: the document choice (kVisiblePrintableLayers ...).
  virtual int32 GetLayerChoice() const = 0;
  virtual void SetLayerChoice(int32 choice) = 0;
  // Document level, first switch: also check items on the pasteboard (not
  // touching any page).
  virtual bool GetIncludePasteboard() const = 0;
  virtual void SetIncludePasteboard(bool include) = 0;
  // Document level, second switch: also check non-printing items.
  virtual bool GetIncludeNonPrinting() const = 0;
  virtual void SetIncludeNonPrinting(bool include) = 0;

  // Document level: kAllPages or kPageRange, with the range's text ("1-3, 5",
  // "+2-+4" for absolute page numbers).
  virtual int32 GetScope() const = 0;
  virtual void SetScope(int32 scope) = 0;
  virtual ZmString GetPageRange() const = 0;
  virtual void SetPageRange(const ZmString& range) = 0;

  // Every value of |other|.
  virtual void CopyOptions(const IPreflightOptions* other) = 0;
  virtual bool IsEqual(const IPreflightOptions* other) const = 0;
  // The database the options belong to: a document's, the application's, or
  // null for a free-standing copy.
  virtual IDataBase* GetOptionsDataBase() const = 0;

protected:
  ~IPreflightOptions() override = default;
};
