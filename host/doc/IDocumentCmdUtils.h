// Utility (Utils<IDocumentCmdUtils>) that makes the document commands with
// their data set, ready for CmdUtils::ProcessCommand. Each returns the
// command's ICommand with one reference.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IOpenFileCmdData.h"

class ICommand;

class IDocumentCmdUtils : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDOCUMENTCMDUTILS };

  // Opens |file| (IOpenFileCmdData::Set with the defaults, which the caller
  // may set again).
  virtual ICommand* CreateOpenDocCommand(const LYFile& file, UIFlags uiFlags = kFullUI,
                                         IOpenFileCmdData::OpenOption option = IOpenFileCmdData::kOpenDefault,
                                         IOpenFileCmdData::WindowOption window = IOpenFileCmdData::kOpenWindow) = 0;
  // A new untitled document: one letter page, one layer.
  virtual ICommand* CreateNewDocCommand(UIFlags uiFlags = kFullUI,
                                        IOpenFileCmdData::WindowOption window = IOpenFileCmdData::kOpenWindow) = 0;

protected:
  ~IDocumentCmdUtils() override = default;
};
