// CDialogCreator: the base of dialog creators. The ordered panel list
// resource is a 'VIEW' resource whose root is a kPanelOrderListBoss with the
// panel widget IDs as its data:
//
//   { "id": 1500, "widget": { "class": "#kPanelOrderListBoss", "frame": [0, 0, 0, 0],
//                             "data": [{"int32": 2}, {"id": "0x9C05"}, {"id": "0x9C06"}] } }
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/dialog/IDialogCreator.h"

class HOST_API CDialogCreator : public CZmUnknown<IDialogCreator> {
public:
  explicit CDialogCreator(IZmUnknown* boss);
  ~CDialogCreator() override;

  // The default makes nothing; creators override it.
  IDialog* CreateDialog() override;
  RsrcID GetOrderedPanelsRsrcID() const override { return 0; }
  std::vector<WidgetID> GetOrderedPanelIDs(PluginID plugin) const override;

protected:
  // Asks the application's dialog manager for a new dialog from |spec| and
  // makes this creator the dialog's creator (see IDialog::GetCreator).
  IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type);
};
