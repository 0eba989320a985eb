// IOpenFileCmdData of the open-document and new-document commands.
#include "host/core/CZmUnknown.h"
#include "host/doc/IOpenFileCmdData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"

namespace layoria::doc {
namespace {

// Set writes the six input fields in one call, while fError stands apart and changes only through
// SetErrorMessage, so a second Set leaves an earlier message in place.
class OpenFileCmdData final : public CZmUnknown<IOpenFileCmdData> {
public:
  explicit OpenFileCmdData(IZmUnknown* boss) : CZmUnknown<IOpenFileCmdData>(boss) {}

  void Set(const LYFile& file, UIFlags uiFlags, OpenOption openOption, WindowOption window, bool readOnly,
           const WideString& name) override {
    fFile = file;
    fUIFlags = uiFlags;
    fOpenOption = openOption;
    fWindow = window;
    fReadOnly = readOnly;
    fName = name;
  }
  // The reference points into this object, as do those of GetName and GetErrorMessage: copy the
  // value if it has to outlast the object or the next change to it.
  const LYFile& GetFile() const override { return fFile; }
  UIFlags GetUIFlags() const override { return fUIFlags; }
  OpenOption GetOpenOption() const override { return fOpenOption; }
  WindowOption GetWindowOption() const override { return fWindow; }
  bool IsReadOnly() const override { return fReadOnly; }
  const WideString& GetName() const override { return fName; }
  const WideString& GetErrorMessage() const override { return fError; }
  void SetErrorMessage(const WideString& message) override { fError = message; }

private:
  LYFile fFile;
  // Until Set is called, readers get these defaults: full UI, default open option, a window, not
  // read-only.
  UIFlags fUIFlags = kFullUI;
  OpenOption fOpenOption = kOpenDefault;
  WindowOption fWindow = kOpenWindow;
  bool fReadOnly = false;
  WideString fName;
  WideString fError;
};

}  // namespace

LAYORIA_REGISTER_IMPL(OpenFileCmdData, kOpenFileCmdDataImpl);

}  // namespace layoria::doc
