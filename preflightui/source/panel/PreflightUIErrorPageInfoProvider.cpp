/*
 * Supplies the page column of the errors tree: the cell widget, the header key, the page text of a
 * record and the jump made when the cell is clicked. As in the error column, the cell carries the
 * provider's class so that the click handler can find its way back here.
 */
#include "preflightui/source/panel/PreflightUIErrorPageInfoProvider.h"

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/IClassIDData.h"
#include "host/ui/IControlView.h"
#include "host/ui/RsrcSpec.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_ZMINTERFACE(PreflightUIErrorPageInfoProvider, kPreflightUIErrorPageInfoProviderImpl)

PreflightUIErrorPageInfoProvider::PreflightUIErrorPageInfoProvider(IZmUnknown* boss)
    : CZmUnknown<IPreflightUIErrorInfoProvider>(boss) {}

WidgetID PreflightUIErrorPageInfoProvider::GetWidgetID() const { return kPreflightUIPageColumnWID; }

IControlView* PreflightUIErrorPageInfoProvider::CreateWidget(IDataBase* db) const {
  InterfacePtr<IControlView> cell(
      CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, kPreflightUIPageCellRsrcID), IID_ICONTROLVIEW, db));
  if (!cell) return nullptr;
  cell->SetWidgetID(kPreflightUIPageColumnWID);
  // Without this class ID a click on the cell would still select the row but find no provider to
  // act.
  if (InterfacePtr<IClassIDData> classData(cell, IID_ICLASSIDDATA); classData)
    classData->Set(kPreflightUIErrorPageInfoProviderBoss);
  return cell.forget();
}

ZmString PreflightUIErrorPageInfoProvider::GetHeaderKey() const { return ZmString("kErrorUIPageHeader"); }

// Page text is data from the record, not a key, so it is marked as not to be translated; the empty
// text for a missing record is marked likewise.
ZmString PreflightUIErrorPageInfoProvider::GetText(const IPreflightResults* results,
                                                   PreflightRecordID recordID) const {
  const PreflightResultRecord* record = results ? results->GetRecord(recordID) : nullptr;
  if (!record) return ZmString(WideString(), ZmString::kNoTranslate);
  return ZmString(record->GetPageText(), ZmString::kNoTranslate);
}

bool PreflightUIErrorPageInfoProvider::IsActionable() const { return true; }

// True means that the action was passed to the results, not that it succeeded. Missing results or
// an unknown record return false before anything is performed.
bool PreflightUIErrorPageInfoProvider::DoAction(const IPreflightResults* results, PreflightRecordID recordID) const {
  const PreflightResultRecord* record = results ? results->GetRecord(recordID) : nullptr;
  if (!record) return false;
  // Kinds 0 (none) and 4 take the user nowhere.
  const int32 action = record->GetActionKind();
  if (action == kPreflightNoAction || action == 4) return false;
  results->PerformAction(recordID);
  return true;
}
