// One column of the errors tree: the cell widget it makes for a row, the
// header text, the text of a record and what a click on the cell does.
// Providers are offered through the service kPreflightUIErrorInfoService.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightTypes.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"

class IControlView;
class IDataBase;
class IPreflightResults;

class IPreflightUIErrorInfoProvider : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTUIERRORINFOPROVIDER };

  // The widget ID of the cells this provider makes.
  virtual WidgetID GetWidgetID() const = 0;
  // A new cell (one reference) for a row in |db|, carrying the provider's class.
  virtual IControlView* CreateWidget(IDataBase* db) const = 0;
  // The header's translation key.
  virtual ZmString GetHeaderKey() const = 0;
  // The cell text of the record.
  virtual ZmString GetText(const IPreflightResults* results, PreflightRecordID recordID) const = 0;
  // Whether a click on the cell does something.
  virtual bool IsActionable() const = 0;
  // Does it; true when something was done.
  virtual bool DoAction(const IPreflightResults* results, PreflightRecordID recordID) const = 0;

protected:
  ~IPreflightUIErrorInfoProvider() override = default;
};
