// IPreflightManager (kPreflightManagerImpl, on kPreflightManagerBoss): the
// engine's entry point as the SDK sees it.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/preflight/IPreflightManager.h"

namespace layoria::preflight {

// Keeps no data of its own, so its answers follow whichever engine is running at the time of the
// call. What the Query and Create methods return carries a reference that the caller must release,
// while GetApplicationDataBase returns a plain pointer.
class PreflightManager final : public CZmUnknown<IPreflightManager> {
public:
  explicit PreflightManager(IZmUnknown* boss) : CZmUnknown<IPreflightManager>(boss) {}

  IPreflightRuleRegistry* QueryRuleRegistry() const override;
  IPreflightProcessManager* QueryProcessManager() const override;
  IPreflightProfileList* QueryApplicationProfileList() const override;
  // Null means the application's database here and in QueryOptions and IsPreflightOn, but not in
  // QueryBookOptions or HasPreflightData.
  IPreflightProfileList* QueryProfileList(IDataBase* db) const override;
  IPreflightOptions* QueryApplicationOptions() const override;
  IPreflightOptions* QueryOptions(IDataBase* db) const override;
  IPreflightBookOptions* QueryBookOptions(IDataBase* book) const override;
  IPreflightBookOptions* QueryDefaultBookOptions() const override;
  bool IsPreflightOn(IDataBase* db) const override;
  bool HasPreflightData(IDataBase* db) const override;
  IPreflightResults* CreateResults() const override;
  IDataBase* GetApplicationDataBase() const override;
};

}  // namespace layoria::preflight
