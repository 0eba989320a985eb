/*
 * Holds the errors tree's layout values and the list of column providers, and tells observers of
 * the tree's boss when a setter changes them. The constructor sets up the column header if it can
 * be reached and collects the providers from the session's service registry. Two lists result: one
 * owns a reference to each provider, the other picks those shown as columns and borrows its
 * pointers. Column widths do not exist until ResetColumnWidths has been called.
 */
#include "preflightui/source/panel/PreflightUIPanelPrefs.h"

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/core/IServiceRegistry.h"
#include "host/core/ISession.h"
#include "host/core/ISubject.h"
#include "host/core/IZmStream.h"
#include "host/core/InterfacePtr.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/IControlView.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/IColumnHeader.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIErrorInfoProvider.h"

CREATE_PERSIST_ZMINTERFACE(PreflightUIPanelPrefs, kPreflightUIPanelPrefsImpl)

PreflightUIPanelPrefs::PreflightUIPanelPrefs(IZmUnknown* boss) : CZmUnknown<IPreflightUIPanelPrefs>(boss) {
  ConfigureHeader();
  CollectProviders();
}

PreflightUIPanelPrefs::~PreflightUIPanelPrefs() {
  // Only this list is released; fShowingProviders holds no references of its own.
  for (IPreflightUIErrorInfoProvider* provider : fAllProviders) provider->Release();
}

// Fills the owning list, then picks the two providers shown by default. Without a session or
// registry both lists stay empty.
void PreflightUIPanelPrefs::CollectProviders() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IServiceRegistry> registry(session ? session->QueryServiceRegistry() : nullptr);
  if (!registry) return;
  // Walked from the last provider to the first, as the registry hands them out.
  for (int32 n = registry->GetServiceProviderCount(kPreflightUIErrorInfoService) - 1; n >= 0; --n) {
    InterfacePtr<IServiceProvider> provider(registry->QueryNthServiceProvider(kPreflightUIErrorInfoService, n));
    InterfacePtr<IPreflightUIErrorInfoProvider> info(provider, IID_IPREFLIGHTUIERRORINFOPROVIDER);
    // forget() hands the reference over to the list, and the destructor gives it back.
    if (info) fAllProviders.push_back(info.forget());
  }

  auto providerOfClass = [&](ClassID cls) -> IPreflightUIErrorInfoProvider* {
    IObjectModel* model = session->GetObjectModel();
    for (IPreflightUIErrorInfoProvider* provider : fAllProviders)
      if (model && model->GetClassOf(provider) == cls) return provider;
    return nullptr;
  };
  IPreflightUIErrorInfoProvider* error = providerOfClass(kPreflightUIErrorInfoProviderBoss);
  IPreflightUIErrorInfoProvider* page = providerOfClass(kPreflightUIErrorPageInfoProviderBoss);
  // The error column comes first when reading left to right and the page column first otherwise;
  // ResetColumnWidths uses the same order, so indexes match.
  const bool rtl = LocaleSetting::IsRightToLeft();
  IPreflightUIErrorInfoProvider* const order[2] = {rtl ? page : error, rtl ? error : page};
  // A provider that was not registered is left out, so fewer than two columns may show.
  for (IPreflightUIErrorInfoProvider* provider : order)
    if (provider) fShowingProviders.push_back(provider);
}

bool PreflightUIPanelPrefs::ConfigureHeader() {
  InterfacePtr<IColumnHeader> header(static_cast<IColumnHeader*>(
      WidgetUtils::QueryRelatedWidget(GetBoss(), kPreflightUIErrorHeaderWID, IID_ICOLUMNHEADER)));
  if (!header) return false;
  header->SetDividerWidth(fColumnGap, false, false);
  header->SetLeftOffset(fLeftMargin, false, false);
  header->SetHilitedColumn(-1, false, false);
  // The columns fill the tree's width: a wider column narrows its neighbour.
  header->SetResizeMode(IColumnHeader::kResizeNeighbour);
  return true;
}

// The change ID is the class of the boss. The pointer is cast to the interface before it becomes
// untyped, so a receiver must cast it back to IPreflightUIPanelPrefs.
void PreflightUIPanelPrefs::Announce() {
  ISession* session = GetExecutionContextSession();
  IObjectModel* model = session ? session->GetObjectModel() : nullptr;
  InterfacePtr<ISubject> subject(GetBoss(), IID_ISUBJECT);
  if (!subject || !model) return;
  subject->Change(model->GetClassOf(GetBoss()), IID_IPREFLIGHTUIPANELPREFS,
                  static_cast<IPreflightUIPanelPrefs*>(this));
}

void PreflightUIPanelPrefs::SetRowHeight(int32 height) {
  fRowHeight = height;
  Announce();
}

// The caller gets a reference of its own and must release it; an index out of range asserts and
// gives null.
IPreflightUIErrorInfoProvider* PreflightUIPanelPrefs::QueryNthInfoProvider(int32 index) const {
  if (index < 0 || index >= GetNumInfoProviders()) {
    ZmAssertFail("PreflightUIPanelPrefs::QueryNthInfoProvider asked for out of range provider");
    return nullptr;
  }
  fAllProviders[index]->AddRef();
  return fAllProviders[index];
}

IPreflightUIErrorInfoProvider* PreflightUIPanelPrefs::QueryNthShowingInfoColumns(int32 index) const {
  if (index < 0 || index >= GetNumShowingInfoColumns()) {
    ZmAssertFail("PreflightUIPanelPrefs::QueryNthShowingInfoColumns asked for out of range provider");
    return nullptr;
  }
  fShowingProviders[index]->AddRef();
  return fShowingProviders[index];
}

// The pointers are stored without a reference, so each provider must be kept alive elsewhere, as
// those in fAllProviders are while this object exists.
void PreflightUIPanelPrefs::SetShowingInfoColumns(const std::vector<IPreflightUIErrorInfoProvider*>& providers) {
  fShowingProviders = providers;
  Announce();
}

// A width below 1 asks for the header's width, which is also written back to the caller. Observers
// are not told.
void PreflightUIPanelPrefs::ResetColumnWidths(int32& width) {
  if (width < 1) {
    // The host numbers no user-interface languages, so only the header's
    // width can stand in for a missing one.
    InterfacePtr<IControlView> header(static_cast<IControlView*>(
        WidgetUtils::QueryRelatedWidget(GetBoss(), kPreflightUIErrorHeaderWID, IID_ICONTROLVIEW)));
    if (header) width = static_cast<int32>(header->GetFrame().Width());
  }
  fColumnWidths.clear();
  // The page column is fixed and the error column takes the rest: for a width of 400, 400 - 50 -
  // 12 - 6 - 7 = 325.
  const int32 errorWidth = static_cast<int32>(width - kPageColumnWidth - fColumnGap - fColumnGap / 2 - fLeftMargin);
  if (LocaleSetting::IsRightToLeft())
    fColumnWidths = {kPageColumnWidth, errorWidth};
  else
    fColumnWidths = {errorWidth, kPageColumnWidth};
}

int32 PreflightUIPanelPrefs::GetNthColumnWidth(int32 index) const {
  if (index < 0 || index >= static_cast<int32>(fColumnWidths.size())) {
    ZmAssertFail("PreflightUIPanelPrefs::GetNthColumnWidth asked for out of columnWidth");
    return 0;
  }
  return fColumnWidths[index];
}

// Expects as many widths as are held now, so ResetColumnWidths has to come first: until then the
// list is empty.
void PreflightUIPanelPrefs::SetColumnWidths(const std::vector<int32>& widths) {
  ZmAssert(widths.size() == fColumnWidths.size(), "SetColumnWidths specifying wrong number of widths!");
  fColumnWidths = widths;
  Announce();
}

void PreflightUIPanelPrefs::SetMaxRowsPerError(int32 rows) {
  if (rows == fMaxRowsPerError) return;
  // Only this setter calls PreDirty, before the change, because the row limit is the one stored
  // value; setting the same limit again neither dirties nor announces.
  PreDirty();
  fMaxRowsPerError = rows;
  Announce();
}

// One call serves both directions. On reading, a stored 25 is kept, while 0 or a stream error
// gives 100.
void PreflightUIPanelPrefs::ReadWrite(IZmStream* stream, ImplementationID) {
  int32 rows = fMaxRowsPerError;
  stream->XferInt32(rows);
  if (stream->IsReading()) {
    // A stored limit below one row would hide every problem; take the default.
    fMaxRowsPerError = (stream->HasError() || rows < 1) ? kDefaultMaxRowsPerError : rows;
  }
}
