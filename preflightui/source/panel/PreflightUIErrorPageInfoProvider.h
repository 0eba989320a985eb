// The page column of the errors tree: where the problem is; clicking it goes
// there.
#pragma once

#include "host/core/CZmUnknown.h"
#include "preflightui/source/panel/IPreflightUIErrorInfoProvider.h"

class PreflightUIErrorPageInfoProvider : public CZmUnknown<IPreflightUIErrorInfoProvider> {
public:
  explicit PreflightUIErrorPageInfoProvider(IZmUnknown* boss);

  WidgetID GetWidgetID() const override;
  IControlView* CreateWidget(IDataBase* db) const override;
  ZmString GetHeaderKey() const override;
  ZmString GetText(const IPreflightResults* results, PreflightRecordID recordID) const override;
  bool IsActionable() const override;
  bool DoAction(const IPreflightResults* results, PreflightRecordID recordID) const override;
};
