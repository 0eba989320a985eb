// The new-document command (kNewDocCmdImpl on kNewDocCmdBoss): an untitled
// document of one letter page, one layer and the built-in swatches.
#include "host/doc/DocIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/objects/OpenDocCmd.h"

namespace layoria::doc {
namespace {

class NewDocCmd final : public OpenDocCmd {
public:
  explicit NewDocCmd(IZmUnknown* boss) : OpenDocCmd(boss) {}

protected:
  bool MakesNewDocument() const override { return true; }
};

}  // namespace

LAYORIA_REGISTER_IMPL(NewDocCmd, kNewDocCmdImpl);

}  // namespace layoria::doc
