// The error column of the errors tree: the record's name, with the count of
// problems below it for every record that is not itself a problem.
#pragma once

#include "host/core/CZmUnknown.h"
#include "preflightui/source/panel/IPreflightUIErrorInfoProvider.h"

class PreflightUIErrorInfoProvider : public CZmUnknown<IPreflightUIErrorInfoProvider> {
public:
  explicit PreflightUIErrorInfoProvider(IZmUnknown* boss);

  WidgetID GetWidgetID() const override;
  IControlView* CreateWidget(IDataBase* db) const override;
  ZmString GetHeaderKey() const override;
  ZmString GetText(const IPreflightResults* results, PreflightRecordID recordID) const override;
  bool IsActionable() const override;
  bool DoAction(const IPreflightResults* results, PreflightRecordID recordID) const override;

  // The text of a record that is not a problem instance: the translated
  // name, then " (count)" or " (max+)" when the count exceeds |maxRows|.
  static ZmString DecorateWithCount(const ZmString& name, int32 errorCount, int32 maxRows);
};
