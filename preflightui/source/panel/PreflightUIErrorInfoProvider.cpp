/*
 * Supplies the errors tree's first column: its cell widget, its header text and the text of each
 * record. The cell is stamped with this provider's class, and code that later holds only the cell
 * uses that class to find the provider again. Text is computed on each call from the results
 * passed in, so no state is kept here.
 */
#include "preflightui/source/panel/PreflightUIErrorInfoProvider.h"

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/IClassIDData.h"
#include "host/ui/IControlView.h"
#include "host/ui/RsrcSpec.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_ZMINTERFACE(PreflightUIErrorInfoProvider, kPreflightUIErrorInfoProviderImpl)

PreflightUIErrorInfoProvider::PreflightUIErrorInfoProvider(IZmUnknown* boss)
    : CZmUnknown<IPreflightUIErrorInfoProvider>(boss) {}

WidgetID PreflightUIErrorInfoProvider::GetWidgetID() const { return kPreflightUIErrorColumnWID; }

// The caller owns the returned reference and gets null when the cell can't be created from the
// resource.
IControlView* PreflightUIErrorInfoProvider::CreateWidget(IDataBase* db) const {
  InterfacePtr<IControlView> cell(
      CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, kPreflightUIErrorCellRsrcID), IID_ICONTROLVIEW, db));
  if (!cell) return nullptr;
  cell->SetWidgetID(kPreflightUIErrorColumnWID);
  if (InterfacePtr<IClassIDData> classData(cell, IID_ICLASSIDDATA); classData)
    classData->Set(kPreflightUIErrorInfoProviderBoss);
  return cell.forget();
}

ZmString PreflightUIErrorInfoProvider::GetHeaderKey() const { return ZmString("kErrorUIErrorHeader"); }

// The name is translated before the count is appended, because the joined text is no longer a key.
// The result is marked as not to be translated again.
ZmString PreflightUIErrorInfoProvider::DecorateWithCount(const ZmString& name, int32 errorCount, int32 maxRows) {
  ZmString translated(name);
  translated.Translate();
  WideString text(translated);
  text += WideString(" (");
  // The limit itself still shows as an exact count: with maxRows 100, 100 problems give " (100)"
  // and 101 give " (100+)".
  if (errorCount <= maxRows) {
    text.AppendNumber(errorCount);
  } else {
    text.AppendNumber(maxRows);
    text += WideString("+");
  }
  text += WideString(")");
  return ZmString(text, ZmString::kNoTranslate);
}

// An unknown record or missing results give an empty text. A problem shows its bare translated
// name.
ZmString PreflightUIErrorInfoProvider::GetText(const IPreflightResults* results, PreflightRecordID recordID) const {
  const PreflightResultRecord* record = results ? results->GetRecord(recordID) : nullptr;
  if (!record) return ZmString();
  ZmString name(record->GetName());
  if (record->IsErrorInstance()) {
    name.Translate();
    return name;
  }
  return DecorateWithCount(name, results->CountErrors(recordID), PreflightUIPanelLocator::GetMaxRowsPerError());
}

bool PreflightUIErrorInfoProvider::IsActionable() const { return false; }

bool PreflightUIErrorInfoProvider::DoAction(const IPreflightResults*, PreflightRecordID) const { return false; }
