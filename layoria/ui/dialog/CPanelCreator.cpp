/*
 * Creates a panel view from the resource ID the creator supplies, looked up in the plug-in that
 * owns the creator's class.
 */
#include "host/ui/dialog/CPanelCreator.h"

#include "host/core/DebugAssert.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/IControlView.h"
#include "layoria/core/ClassRegistry.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/ui/ViewFactory.h"

using namespace layoria;

CPanelCreator::CPanelCreator(IZmUnknown* boss) : CZmUnknown<IPanelCreator>(boss) {}
CPanelCreator::~CPanelCreator() = default;

PluginID CPanelCreator::GetPanelPluginID() const {
  ObjectModel* model = ObjectModel::Current();
  // Plug-in 0 stands for an unknown owner, when there is no object model or the class is not
  // found.
  if (!model) return 0;
  const ClassDefinition* definition = model->GetClasses().Find(model->GetClassOf(this));
  return definition ? definition->fOwner : 0;
}

IControlView* CPanelCreator::CreatePanel() {
  std::string error;
  InterfacePtr<IControlView> panel =
      ViewFactory::CreateView(GetPanelPluginID(), GetPanelRsrcID(), LocaleSetting::GetLocale().GetCode(), &error);
  if (!panel) {
    ZmAssertFail("CPanelCreator::CreatePanel: " + error);
    return nullptr;
  }
  // Gives up the reference, so the view outlives this pointer; the caller must take it over.
  return panel.forget();
}
