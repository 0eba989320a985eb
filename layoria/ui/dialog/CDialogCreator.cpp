/*
 * Supplies a dialog creator that opens dialogs and gives the order of their panels.
 * GetOrderedPanelIDs builds a view from the plug-in's resource, expects it to be a
 * PanelOrderListView, and takes the IDs that its ReadWrite took from the stream. CreateNewDialog
 * stores this creator on the new dialog, where CSelectableDialogSwitcher later asks for that
 * order.
 */
#include "host/ui/dialog/CDialogCreator.h"

#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/dialog/IDialogMgr.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/ViewFactory.h"
#include "layoria/ui/dialog/PanelOrderListView.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(PanelOrderListView, kPanelOrderListViewImpl);

void PanelOrderListView::ReadWrite(IZmStream* stream, ImplementationID implementation) {
  LMControlView::ReadWrite(stream, implementation);
  int32 count = 0;
  stream->XferInt32(count);
  // A second read replaces the earlier IDs instead of adding to them.
  fPanelIDs.clear();
  // A negative count reads no IDs, and a count of 1500 stops after 1000.
  for (int32 i = 0; i < count && i < 1000; ++i) {
    ZmID id = 0;
    stream->XferID(id);
    fPanelIDs.push_back(id);
  }
}

CDialogCreator::CDialogCreator(IZmUnknown* boss) : CZmUnknown<IDialogCreator>(boss) {}
CDialogCreator::~CDialogCreator() = default;

IDialog* CDialogCreator::CreateDialog() { return nullptr; }

std::vector<WidgetID> CDialogCreator::GetOrderedPanelIDs(PluginID plugin) const {
  const RsrcID id = GetOrderedPanelsRsrcID();
  // Resource ID 0 means that no order is given, so this is no failure.
  if (id == 0) return {};
  std::string error;
  InterfacePtr<IControlView> view = ViewFactory::CreateView(plugin, id, LocaleSetting::GetLocale().GetCode(), &error);
  // The list's IDs are what the host's view read from the resource data.
  auto* list = dynamic_cast<PanelOrderListView*>(view.get());
  if (!list) {
    // Without a view the text comes from the factory; with a view of another type it names the
    // resource.
    ZmAssertFail("CDialogCreator::GetOrderedPanelIDs: " + (view ? "resource " + std::to_string(id) + " is no panel list" : error));
    return {};
  }
  return list->GetPanelIDs();
}

IDialog* CDialogCreator::CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type) {
  InterfacePtr<IDialogMgr> mgr(DialogMgrUtils::QueryDialogMgr());
  IDialog* dialog = mgr ? mgr->CreateNewDialog(spec, type) : nullptr;
  if (dialog) dialog->SetCreator(this);
  return dialog;
}
