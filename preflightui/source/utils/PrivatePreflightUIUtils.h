// The preflight views' shared operations on profiles and preflight state
// (IPrivatePreflightUIUtils on the host's utilities boss).
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "preflightui/source/utils/IPrivatePreflightUIUtils.h"

class PrivatePreflightUIUtils : public CZmUnknown<IPrivatePreflightUIUtils> {
public:
  explicit PrivatePreflightUIUtils(IZmUnknown* boss);
  ~PrivatePreflightUIUtils() override;

  IPreflightProfile* QueryProfileByName(const IPreflightProfileList* list, const ZmString& name) const override;
  bool IsBuiltInProfile(const IPreflightProfileList* list, const ZmString& name) const override;
  void AppendEmbeddedSuffix(const ZmString& name, ZmString& decorated) const override;
  void StripEmbeddedSuffix(const ZmString& decorated, ZmString& name) const override;
  void AppendWorkingSuffix(const ZmString& name, ZmString& decorated) const override;
  void StripWorkingSuffix(const ZmString& decorated, ZmString& name) const override;
  void GetPanelProfileName(ZmString& name, bool16& isWorking, bool16& isEmbedded) const override;
  ErrorCode EmbedProfileInDocument(IPreflightProfileList* documentProfiles, IPreflightProfile* profile) override;
  ErrorCode UnembedProfileFromDocument(IPreflightProfileList* documentProfiles, IPreflightProfile* embedded) override;
  IPreflightProfile* QueryActiveProfileFromActiveSelection(bool16& fallBack) const override;
  bool IsPreflightOn(IDataBase* db) const override;
  void TogglePreflight(IDataBase* db) override;
  bool ChooseReportFile(const IPreflightResults* results, const WideString& baseName, bool16 isBook,
                        const ZmString& profileName, LYFile* reportFile) override;

  // The profile |document| is checked with (new reference); null |document|:
  // the working profile. |fallBack| as for QueryActiveProfileFromActiveSelection.
  static IPreflightProfile* QueryActiveProfile(IDataBase* document, bool fallBack);

private:
  void AppendSuffix(const ZmString& name, const char* suffixKey, ZmString& decorated) const;
  void StripSuffix(const ZmString& decorated, const char* suffixKey, ZmString& name) const;

  // The stored names of the built-in profiles (keys).
  std::vector<WideString> fBuiltInNames;
};
