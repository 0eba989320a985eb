// IDocumentCmdUtils of the utilities boss: the open-document and
// new-document commands with their data set.
#include "host/core/CZmUnknown.h"
#include "host/core/CmdUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"

namespace layoria::doc {
namespace {

// Builds the commands for opening a file and for making a new document, without executing either.
// Both public calls go through one private helper, which creates the command's boss, fills in its
// IOpenFileCmdData and returns the command. The object keeps no state of its own.
class DocumentCmdUtils final : public CZmUnknown<IDocumentCmdUtils> {
public:
  explicit DocumentCmdUtils(IZmUnknown* boss) : CZmUnknown<IDocumentCmdUtils>(boss) {}

  ICommand* CreateOpenDocCommand(const LYFile& file, UIFlags uiFlags, IOpenFileCmdData::OpenOption option,
                                 IOpenFileCmdData::WindowOption window) override {
    return Create(kOpenDocCmdBoss, file, uiFlags, option, window);
  }
  ICommand* CreateNewDocCommand(UIFlags uiFlags, IOpenFileCmdData::WindowOption window) override {
    // With no source file to name, an empty LYFile and the default open option fill the same data
    // set.
    return Create(kNewDocCmdBoss, LYFile(), uiFlags, IOpenFileCmdData::kOpenDefault, window);
  }

private:
  static ICommand* Create(ClassID cls, const LYFile& file, UIFlags uiFlags, IOpenFileCmdData::OpenOption option,
                          IOpenFileCmdData::WindowOption window) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
    InterfacePtr<IOpenFileCmdData> data(command, IID_IOPENFILECMDDATA);
    // The command is still held by its InterfacePtr here, so it is released on this return.
    if (!data) return nullptr;
    data->Set(file, uiFlags, option, window, false, WideString());
    // Gives up the pointer's reference without releasing it: the caller now owns it.
    return command.forget();
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(DocumentCmdUtils, kDocumentCmdUtilsImpl);

}  // namespace layoria::doc
