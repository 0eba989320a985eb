// COpenFileDialog: the base of open-file dialogs. DoDialog fills a
// FileDialogSpec from its arguments and the overridable parts below, runs the
// host's file dialog with this object as its hooks, and hands the result to
// ApplyResult. A derived dialog overrides what it needs: its kind and texts,
// where it starts, its own controls, its checks on OK.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/ui/dialog/FileDialogSpec.h"
#include "host/ui/dialog/IOpenFileDialog.h"

class HOST_API COpenFileDialog : public CZmUnknown<IOpenFileDialog>, public FileDialogHooks {
public:
  explicit COpenFileDialog(IZmUnknown* boss);
  ~COpenFileDialog() override;

  bool DoDialog(const LYFile* defaultFile, SysFileList& files, bool allowMultiple, const ZmString* title,
                const FileDialogFilter* filter) override;

protected:
  // The spec before the dialog runs (the default: an open dialog from the
  // arguments); a derived dialog changes kind, texts, folder and name here.
  virtual void PrepareSpec(FileDialogSpec& spec, bool allowMultiple);
  // The user's answer; the default copies the files.
  virtual void ApplyResult(const FileDialogResult& result, SysFileList& files);
};
