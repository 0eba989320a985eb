// The preflight options of a book: which documents, which profile, and the
// same layer choice and switches as document options. A book stores them
// once set (PreflightCmdUtils::SetBookOptions); the engine offers defaults.
// Changes are announced with kPreflightBookOptionsChangedMsg on
// IID_IPREFLIGHTBOOKOPTIONS.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightIDs.h"

class IDataBase;

class IPreflightBookOptions : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTBOOKOPTIONS };

  // True: every document of the book; false: the documents selected in the book panel.
  virtual bool GetEntirePublication() const = 0;
  virtual void SetEntirePublication(bool entire) = 0;
  // IPreflightOptions::kVisiblePrintableLayers ...
  virtual int32 GetLayerChoice() const = 0;
  virtual void SetLayerChoice(int32 choice) = 0;
  virtual bool GetIncludePasteboard() const = 0;
  virtual void SetIncludePasteboard(bool include) = 0;
  virtual bool GetIncludeNonPrinting() const = 0;
  virtual void SetIncludeNonPrinting(bool include) = 0;
  // IPreflightOptions::kUseEmbeddedProfile: each document with its embedded
  // profile (the chosen profile for documents without one);
  // kUseWorkingProfile: every document with the chosen profile.
  virtual int32 GetEmbeddedProfilePolicy() const = 0;
  virtual void SetEmbeddedProfilePolicy(int32 policy) = 0;
  // The chosen application profile.
  virtual ZmString GetProfileName() const = 0;
  virtual void SetProfileName(const ZmString& name) = 0;

  virtual void CopyOptions(const IPreflightBookOptions* other) = 0;
  virtual bool IsEqual(const IPreflightBookOptions* other) const = 0;
  virtual IDataBase* GetOptionsDataBase() const = 0;

protected:
  ~IPreflightBookOptions() override = default;
};
