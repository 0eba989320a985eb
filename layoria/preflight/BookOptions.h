// IPreflightBookOptions (kPreflightBookOptionsImpl): persistent on a book's
// preflight data boss; free-standing on kPreflightBookOptionsBoss.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/preflight/IPreflightBookOptions.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/PreflightTypes.h"

namespace layoria::preflight {

// The defaults here serve twice: as the state of a new BookOptions and as the values used when a
// caller passes no options. Changing one therefore also changes a book check that is run without
// options.
struct BookOptionValues {
  bool fEntirePublication = true;
  int32 fLayerChoice = IPreflightOptions::kVisiblePrintableLayers;
  bool fIncludePasteboard = false;
  bool fIncludeNonPrinting = false;
  int32 fPolicy = IPreflightOptions::kUseWorkingProfile;
  ZmString fProfileName{kDefaultProfileNameKey};

  // A field added to the struct must also be added here, or SetValues would take a change of it
  // for no change and drop it. ValuesOf and ReadWrite list the fields one by one too.
  bool operator==(const BookOptionValues& o) const;
};

class BookOptions final : public CZmUnknown<IPreflightBookOptions> {
public:
  explicit BookOptions(IZmUnknown* boss) : CZmUnknown<IPreflightBookOptions>(boss) {}

  bool GetEntirePublication() const override { return fValues.fEntirePublication; }
  void SetEntirePublication(bool entire) override;
  int32 GetLayerChoice() const override { return fValues.fLayerChoice; }
  void SetLayerChoice(int32 choice) override;
  bool GetIncludePasteboard() const override { return fValues.fIncludePasteboard; }
  void SetIncludePasteboard(bool include) override;
  bool GetIncludeNonPrinting() const override { return fValues.fIncludeNonPrinting; }
  void SetIncludeNonPrinting(bool include) override;
  int32 GetEmbeddedProfilePolicy() const override { return fValues.fPolicy; }
  void SetEmbeddedProfilePolicy(int32 policy) override;
  ZmString GetProfileName() const override { return fValues.fProfileName; }
  void SetProfileName(const ZmString& name) override;
  void CopyOptions(const IPreflightBookOptions* other) override;
  bool IsEqual(const IPreflightBookOptions* other) const override;
  // The leading :: picks the global function rather than a member of that name.
  IDataBase* GetOptionsDataBase() const override { return ::GetDataBase(this); }

  void ReadWrite(IZmStream* stream, ImplementationID implementation);

  const BookOptionValues& GetValues() const { return fValues; }
  // Stores the block as given: the range checks and the name conversion are in the single-option
  // setters, so callers pass values that already meet them.
  void SetValues(const BookOptionValues& values);
  static BookOptionValues ValuesOf(const IPreflightBookOptions* options);

private:
  BookOptionValues fValues;
};

}  // namespace layoria::preflight
