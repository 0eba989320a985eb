/*
 * Carries the page scope both ways between the front document's preflight options and two radio
 * buttons with a range box. A changed option or a refresh runs UpdateScopeFromDocument, which
 * shows the stored scope through SetPreflightScopeUI. A clicked button, a committed range or a
 * changed page list ends in TrackPreflightScopeForDocument, which writes the options when scope or
 * text differs. The panel keeps no scope of its own: the text and the choice are read from the
 * widgets when needed. Widgets are mostly set without notification, so that showing a value is not
 * taken for the user's input.
 */
#include "preflightui/source/panel/PreflightUIScopePanelObserver.h"

#include <algorithm>
#include <vector>

#include "host/core/DebugAssert.h"
#include "host/core/IDataBase.h"
#include "host/doc/IPageList.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPageRangeData.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/dialog/CAlert.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

CREATE_ZMINTERFACE(PreflightUIScopePanelObserver, kPreflightUIScopePanelObserverImpl)

using namespace PreflightUIDocumentUtils;

namespace {
// Null for a database that is not a document's, so callers must test the result. They hold it in
// an InterfacePtr, which releases the reference.
IPageList* QueryPageList(IDataBase* db) {
  if (!IsDocumentDataBase(db)) return nullptr;
  return static_cast<IPageList*>(db->Instantiate(db->GetRootUID(), IID_IPAGELIST));
}

WideString Dash() { return ZmString::Translated(WideString("kDash")); }

// The pages that the parts of |text| name, each part read on its own; a
// part that names no page of the document adds nothing.
std::vector<int32> PagesOfParts(const IPageList* pages, const WideString& text) {
  std::vector<int32> all;
  // The bound is <= so that the text after the last comma is read too. For "1,3-4" the parts are
  // "1" (from 0, comma at 1) and "3-4" (from 2, no comma, so the end at 5 is used); from is then 6
  // and the loop ends.
  for (int32 from = 0; from <= text.CharCount();) {
    int32 comma = text.Find(U',', from);
    if (comma < 0) comma = text.CharCount();
    std::vector<int32> part;
    if (pages->ParsePageRange(text.Substring(from, comma - from), part))
      all.insert(all.end(), part.begin(), part.end());
    from = comma + 1;
  }
  // Parts may overlap or come in any order. std::unique drops only neighbouring equals, so the
  // sort has to come first.
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

// Page indexes from 0: three pages give 0, 1, 2. A negative count is raised to 0 before the cast,
// which would otherwise turn it into a huge size.
std::vector<int32> EveryPage(const IPageList* pages) {
  std::vector<int32> all(static_cast<std::size_t>(std::max(0, pages->GetPageCount())));
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int32>(i);
  return all;
}
}  // namespace

PreflightUIScopePanelObserver::PreflightUIScopePanelObserver(IZmUnknown* boss)
    : PreflightUIControlObserver(boss, kOptionsLazily | kPageLists, kOptionsLazily) {}

PreflightUIScopePanelObserver::~PreflightUIScopePanelObserver() = default;

// Attaching and detaching share one list of widgets, so whatever was attached is also detached.
// The two protocols here are the ones HandleSelectionUpdate handles for controls; its page list
// protocols are not attached here.
void PreflightUIScopePanelObserver::AttachToControls(bool attach) {
  InterfacePtr<IPanelControlData> panel(GetBoss(), IID_IPANELCONTROLDATA);
  if (!panel) return;
  for (WidgetID radio : {kPreflightUIScopeAllPagesWID, kPreflightUIScopePageRangeWID})
    AttachOrDetach(panel->FindWidget(radio), IID_ITRISTATECONTROLDATA, attach);
  AttachOrDetach(panel->FindWidget(kPreflightUIScopePageRangeEditWID), IID_ITEXTCONTROLDATA, attach);
}

void PreflightUIScopePanelObserver::Refresh() { UpdateScopeFromDocument(GetFrontDocumentDataBase()); }

void PreflightUIScopePanelObserver::LazyUpdate(ISubject*, ProtocolID protocol, const LazyNotificationData*) {
  if (protocol == IID_IPREFLIGHTOPTIONS) Refresh();
}

void PreflightUIScopePanelObserver::HandleSelectionUpdate(ChangeID theChange, ISubject* theSubject, ProtocolID protocol,
                                                          void*) {
  IDataBase* front = GetFrontDocumentDataBase();
  switch (protocol) {
    case IID_ITRISTATECONTROLDATA: {
      // Switching between the buttons also turns one off. Acting only on the one turned on handles
      // a choice once.
      if (theChange != kTrueStateMessage) return;
      InterfacePtr<IControlView> button(theSubject, IID_ICONTROLVIEW);
      // A subject without a control view gets the invalid ID and so ends in the assertion below.
      const WidgetID id = button ? button->GetWidgetID() : kInvalidWidgetID;
      if (id != kPreflightUIScopeAllPagesWID && id != kPreflightUIScopePageRangeWID) {
        ZmAssertFail(
            "PreflightUIScopePanelObserver::HandleSelectionUpdate, Unexpected widget ID for IID_ITRISTATECONTROLDATA.");
        return;
      }
      const int32 scope =
          id == kPreflightUIScopeAllPagesWID ? IPreflightOptions::kAllPages : IPreflightOptions::kPageRange;
      // The box is given its own text back, which SetRangeText finds equal and leaves alone; just
      // the buttons and the enabling change. The text is then stored with kAllPages as well, so
      // the range is still there when the user goes back to it.
      SetPreflightScopeUI(scope, GetRangeText(), false);
      TrackPreflightScopeForDocument(front, scope, GetRangeText());
      break;
    }
    case IID_ITEXTCONTROLDATA:
      // Typing moves the choice to the range button, but without notification, so the true-state
      // case above does not store a half-typed range. The document is written when the text is
      // committed.
      if (theChange == kTextChangedMessage)
        SetPreflightScopeUI(IPreflightOptions::kPageRange, GetRangeText(), false);
      else if (theChange == kTextCommittedMessage)
        HandleRangeCommitted(front);
      break;
    // Either change can alter which pages the same text names, so both check the range again.
    case IID_IPAGELIST:
    case IID_IPAGENUMBERING:
      HandlePageListChange(front);
      break;
    default:
      break;
  }
}

// A missing panel or box gives the same empty text as an empty box.
ZmString PreflightUIScopePanelObserver::GetRangeText() const {
  InterfacePtr<IPanelControlData> panel(GetBoss(), IID_IPANELCONTROLDATA);
  InterfacePtr<ITextControlData> text(panel ? panel->FindWidget(kPreflightUIScopePageRangeEditWID) : nullptr,
                                      IID_ITEXTCONTROLDATA);
  return text ? text->GetString() : ZmString();
}

void PreflightUIScopePanelObserver::SetRangeText(const ZmString& text, bool notify) {
  InterfacePtr<IPanelControlData> panel(GetBoss(), IID_IPANELCONTROLDATA);
  InterfacePtr<ITextControlData> edit(panel ? panel->FindWidget(kPreflightUIScopePageRangeEditWID) : nullptr,
                                      IID_ITEXTCONTROLDATA);
  if (!edit) return;
  // The box shows what the user reads ("All", not its key).
  ZmString shown = text;
  // The translation is done on a local copy; the caller's text stays a key.
  if (shown.IsKey()) shown.Translate();
  // Equal text is not written again, so it causes no notification either.
  if (WideString(edit->GetString()) == WideString(shown)) return;
  edit->SetString(shown, true, notify);
}

bool PreflightUIScopePanelObserver::IsRangeSelected() const {
  InterfacePtr<IPanelControlData> panel(GetBoss(), IID_IPANELCONTROLDATA);
  InterfacePtr<ITriStateControlData> range(panel ? panel->FindWidget(kPreflightUIScopePageRangeWID) : nullptr,
                                           IID_ITRISTATECONTROLDATA);
  return range && range->IsSelected();
}

void PreflightUIScopePanelObserver::SetPreflightScopeUI(int32 scope, const ZmString& text, bool notify) {
  InterfacePtr<IPanelControlData> panel(GetBoss(), IID_IPANELCONTROLDATA);
  if (!panel) return;
  if (IControlView* label = panel->FindWidget(kPreflightUIScopeLabelWID)) {
    const bool withDocument = GetFrontDocumentDataBase() != nullptr;
    // Without a document all pages is the one scope expected, and UpdateScopeFromDocument passes
    // just that.
    ZmAssert(withDocument || scope == IPreflightOptions::kAllPages, "scope == IPreflightOptions::kAllPages");
    label->Enable(withDocument);
  }
  InterfacePtr<ITriStateControlData> all(panel->FindWidget(kPreflightUIScopeAllPagesWID), IID_ITRISTATECONTROLDATA);
  InterfacePtr<ITriStateControlData> range(panel->FindWidget(kPreflightUIScopePageRangeWID), IID_ITRISTATECONTROLDATA);
  IControlView* edit = panel->FindWidget(kPreflightUIScopePageRangeEditWID);
  // An unknown scope leaves the buttons and the box's enabling as they are, but the text is still
  // set below.
  if (scope != IPreflightOptions::kAllPages && scope != IPreflightOptions::kPageRange) {
    ZmAssertFail("PreflightOptionsDlgUtils::SetPreflightScopeUI, Unexpected preflight scope.");
  } else {
    const bool allPages = scope == IPreflightOptions::kAllPages;
    // The new choice is selected before the other is deselected, and a button already in the right
    // state is not touched. Either widget may be missing.
    ITriStateControlData* on = allPages ? all.get() : range.get();
    ITriStateControlData* off = allPages ? range.get() : all.get();
    if (on && !on->IsSelected()) on->Select(true, notify);
    if (off && off->IsSelected()) off->Deselect(true, notify);
    if (edit) edit->Enable(!allPages);
  }
  SetRangeText(text, notify);
}

void PreflightUIScopePanelObserver::TrackPreflightScopeForDocument(IDataBase* db, int32 scope, const ZmString& text) {
  if (!IsDocumentDataBase(db)) {
    ZmAssertFail(
        "PreflightUIScopePanelObserver::TrackPreflightScopeForDocument, Can't set preflight scope in no-document "
        "state.");
    return;
  }
  // The range is kept as the user reads it ("All" in English): the engine
  // keeps it as text, and text that names no page checks every page.
  ZmString stored = text;
  // This must come before the comparison below: a key would be compared with the translated text
  // stored earlier and be taken for a change.
  if (stored.IsKey()) stored.Translate();
  ChangeDocumentOptions(db, [&](IPreflightOptions* options) {
    // Returning false tells the caller that the options were left alone, as when "1-3" is
    // committed again under the same scope.
    if (options->GetScope() == scope && WideString(options->GetPageRange()) == WideString(stored)) return false;
    options->SetScope(scope);
    options->SetPageRange(stored);
    return true;
  });
}

ZmString PreflightUIScopePanelObserver::AllPagesText(IDataBase* db) const {
  InterfacePtr<IPanelControlData> panel(GetBoss(), IID_IPANELCONTROLDATA);
  InterfacePtr<IPageRangeData> rangeData(panel ? panel->FindWidget(kPreflightUIScopePageRangeEditWID) : nullptr,
                                         IID_IPAGERANGEDATA);
  // A box that accepts the all-pages word gets its key, which SetRangeText and
  // TrackPreflightScopeForDocument translate. Any other box gets a range from first to last page:
  // with 12 pages and a hyphen from Dash(), "+1-+12".
  if (rangeData && rangeData->AllowsAllPages()) return ZmString::Key(WideString("kAllPagesString"));
  InterfacePtr<IPageList> pages(QueryPageList(db));
  WideString text("+1");
  text.Append(Dash());
  text.Append(WideString("+"));
  text.AppendNumber(pages ? pages->GetPageCount() : 0);
  return ZmString::Text(text);
}

// The database need not be a document's: if options are found for it, their range is shown, but
// with all pages chosen and the whole group disabled. Without options the panel stays as it was.
void PreflightUIScopePanelObserver::UpdateScopeFromDocument(IDataBase* db) {
  InterfacePtr<IPreflightOptions> options(QueryOptions(db));
  if (!options) return;
  const bool isDocument = IsDocumentDataBase(db);
  ZmString range = options->GetPageRange();
  // An empty stored range is shown as the full range of the document. This fills the box only; the
  // options are not written.
  if (range.empty() && isDocument) {
    InterfacePtr<IPageList> pages(QueryPageList(db));
    if (pages) range = ZmString::Text(pages->GetAllPagesRangeText(Dash()));
  }
  SetPreflightScopeUI(isDocument ? options->GetScope() : IPreflightOptions::kAllPages, range, false);
  InterfacePtr<IControlView> group(GetBoss(), IID_ICONTROLVIEW);
  if (group) group->Enable(isDocument);
}

void PreflightUIScopePanelObserver::HandleRangeCommitted(IDataBase* db) {
  ZmString text = GetRangeText();
  // A blank range is ignored while the range button is on, so the document keeps the range it had.
  if (IsRangeSelected() && text.IsAllWhiteSpace()) return;
  InterfacePtr<IPageList> pages(QueryPageList(db));
  std::vector<int32> named;
  // Text that parses as a whole is stored as typed. Otherwise the parts decide: if 99 names no
  // page, "1,99" still finds page 1, so the user is told and the stored range comes back; "99"
  // alone finds nothing and becomes the text for all pages.
  if (pages && !pages->ParsePageRange(text, named)) {
    if (!PagesOfParts(pages.get(), text).empty()) {
      // Some parts name pages and some do not: nothing is stored until the
      // range says what the user means.
      ZmString message("kPreflightUIPageRangeMissingPages");
      message.ReplaceStringParameters(WideString(text));
      CAlert::ErrorAlert(message);
      UpdateScopeFromDocument(db);
      return;
    }
    text = AllPagesText(db);
    SetRangeText(text, false);
  }
  TrackPreflightScopeForDocument(db, IPreflightOptions::kPageRange, text);
}

void PreflightUIScopePanelObserver::HandlePageListChange(IDataBase* db) {
  ZmString text = GetRangeText();
  InterfacePtr<IPageList> pages(QueryPageList(db));
  if (text.IsAllWhiteSpace() || !pages) return;
  std::vector<int32> named;
  // Text that still parses is kept as the user wrote it. Otherwise it is written anew from the
  // pages left: "2,9" without a page 9 becomes the text for page 2.
  if (!pages->ParsePageRange(text, named)) {
    // Parts that name no page any more are dropped; a range left with none
    // stands for every page.
    named = PagesOfParts(pages.get(), text);
    text = named.empty() ? AllPagesText(db) : ZmString::Text(pages->GetPageRangeText(named, Dash()));
  }
  InterfacePtr<IPanelControlData> panel(GetBoss(), IID_IPANELCONTROLDATA);
  InterfacePtr<IPageRangeData> rangeData(panel ? panel->FindWidget(kPreflightUIScopePageRangeEditWID) : nullptr,
                                         IID_IPAGERANGEDATA);
  // The box also holds the pages themselves, so they are set along with the text; an empty list is
  // passed on as all pages.
  if (rangeData) rangeData->SetPages(named.empty() ? EveryPage(pages.get()) : named);
  // Read before the text changes, and used as the notify flag too. A text change message selects
  // the range button in HandleSelectionUpdate, so with all pages chosen the box must change
  // quietly.
  const bool rangeSelected = IsRangeSelected();
  SetRangeText(text, rangeSelected);
  TrackPreflightScopeForDocument(db, rangeSelected ? IPreflightOptions::kPageRange : IPreflightOptions::kAllPages,
                                 text);
}
