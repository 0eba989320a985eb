/*
 * Runs an open-file dialog in three steps: DoDialog turns its arguments into a FileDialogSpec,
 * RunFileDialog shows it, and ApplyResult hands the chosen files back. PrepareSpec and ApplyResult
 * stand on either side of the run.
 */
#include "host/ui/dialog/COpenFileDialog.h"

#include "layoria/core/HostImplementations.h"

using namespace layoria;

COpenFileDialog::COpenFileDialog(IZmUnknown* boss) : CZmUnknown<IOpenFileDialog>(boss) {}
COpenFileDialog::~COpenFileDialog() = default;

bool COpenFileDialog::DoDialog(const LYFile* defaultFile, SysFileList& files, bool allowMultiple, const ZmString* title,
                               const FileDialogFilter* filter) {
  FileDialogSpec spec;
  spec.fKind = FileDialogSpec::kOpen;
  if (defaultFile && !defaultFile->IsEmpty()) {
    // A folder just sets where the dialog starts; a file is split, so its folder sets the place
    // and its name is proposed.
    if (defaultFile->IsDirectory()) {
      spec.fFolder = *defaultFile;
    } else {
      spec.fFolder = defaultFile->GetFolder();
      spec.fName = defaultFile->GetName();
    }
  }
  if (title) spec.fTitle = *title;
  if (filter) spec.fFilters.push_back(*filter);
  if (allowMultiple) spec.fOptions |= FileDialogSpec::kAllowMultiple;
  // Comes after the other fields are filled, so PrepareSpec can still change each of them before
  // the run.
  PrepareSpec(spec, allowMultiple);
  const FileDialogResult result = FileDialogUtils::RunFileDialog(spec, this);
  ApplyResult(result, files);
  return result.fConfirmed;
}

void COpenFileDialog::PrepareSpec(FileDialogSpec&, bool) {}

void COpenFileDialog::ApplyResult(const FileDialogResult& result, SysFileList& files) {
  // When the user cancels, the caller's list keeps what it held before.
  if (result.fConfirmed) files = result.fFiles;
}

namespace {
// The host's plain open-file dialog.
class OpenFileDialog final : public COpenFileDialog {
public:
  explicit OpenFileDialog(IZmUnknown* boss) : COpenFileDialog(boss) {}
};
}  // namespace

LAYORIA_REGISTER_IMPL(OpenFileDialog, kOpenFileDialogImpl);
