// A dialog panel's own database (kDialogDataBaseImpl): made with the panel,
// deleted with it after its undo history, so that no undo step outlives the
// objects it names.
#include <memory>

#include "host/core/CZmUnknown.h"
#include "host/core/CmdUtils.h"
#include "host/ui/dialog/IDialogDataBase.h"
#include "layoria/core/DataBase.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

class DialogDataBase final : public CZmUnknown<IDialogDataBase> {
public:
  explicit DialogDataBase(IZmUnknown* boss) : CZmUnknown(boss), fDataBase(std::make_unique<DataBase>("Dialog")) {}
  ~DialogDataBase() override {
    if (ICommandProcessor* processor = CmdUtils::GetCommandProcessor()) processor->ClearHistory(fDataBase.get());
  }

  IDataBase* GetDataBase() const override { return fDataBase.get(); }

private:
  std::unique_ptr<DataBase> fDataBase;
};

LAYORIA_REGISTER_IMPL(DialogDataBase, kDialogDataBaseImpl);

}  // namespace layoria
