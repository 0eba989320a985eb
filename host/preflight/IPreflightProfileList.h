// A list of stored profiles: the application's (every profile the user has)
// or a document's (its embedded profiles, at most one in practice). Its boss
// carries ISubject: additions and removals on IID_IPREFLIGHTPROFILELIST
// (0x13A22), content changes of its profiles on IID_IPREFLIGHTPROFILE (0x13A18).
// The list changes only through the engine's commands (PreflightCmdUtils).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightIDs.h"

class IPreflightProfile;

class IPreflightProfileList : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTPROFILELIST };

  virtual int32 GetProfileCount() const = 0;
  // With a new reference; null out of range.
  virtual IPreflightProfile* QueryNthProfile(int32 n) const = 0;
  virtual UID GetNthProfileUID(int32 n) const = 0;
  // Index of the first profile with that stored name (compared as stored,
  // untranslated), or of the UID; -1 when absent.
  virtual int32 GetProfileIndex(const WideString& name) const = 0;
  virtual int32 GetProfileIndexByUID(UID uid) const = 0;
  // The first profile with that name, or null.
  virtual IPreflightProfile* QueryProfileByName(const WideString& name) const = 0;

  // The database that holds the profiles (the application's or the document's).
  virtual IDataBase* GetProfileDataBase() const = 0;

protected:
  ~IPreflightProfileList() override = default;
};
