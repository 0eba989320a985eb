// The host's save-file dialog (kSaveFileDialogImpl on kSaveFileDialogBoss).
#include "host/ui/dialog/ISaveFileDialog.h"

#include "host/core/CZmUnknown.h"
#include "host/ui/dialog/FileDialogSpec.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
// Gathers the request in fSpec through the setters, hands it over in DoDialog and keeps the answer
// in fResult. The getters for the chosen file and filter therefore describe the latest run.
class SaveFileDialog final : public CZmUnknown<ISaveFileDialog> {
public:
  explicit SaveFileDialog(IZmUnknown* boss) : CZmUnknown<ISaveFileDialog>(boss) { fSpec.fKind = FileDialogSpec::kSave; }

  void SetTitle(const ZmString& title) override { fSpec.fTitle = title; }
  // Filters add up in call order and are not cleared between runs.
  void AddFilter(const ZmString& description, const WideString& pattern) override {
    fSpec.fFilters.push_back(FileDialogFilter{description, pattern});
  }
  void SetDefaultFolder(const LYFile& folder) override { fSpec.fFolder = folder; }
  void SetProposedName(const WideString& name) override { fSpec.fName = name; }
  void SetOptions(int32 options) override { fSpec.fOptions = options; }
  int32 GetOptions() const override { return fSpec.fOptions; }

  // Confirming without a file counts as no choice, so true guarantees that GetChosenFile has a
  // file to return.
  bool DoDialog() override {
    fResult = FileDialogUtils::RunFileDialog(fSpec);
    return fResult.fConfirmed && !fResult.fFiles.empty();
  }
  // Gives a default LYFile before the first run or when the run returned no file.
  LYFile GetChosenFile() const override { return fResult.fFiles.empty() ? LYFile() : fResult.fFiles.front(); }
  int32 GetChosenFilterIndex() const override { return fResult.fFilterIndex; }

private:
  FileDialogSpec fSpec;
  FileDialogResult fResult;
};
}  // namespace

LAYORIA_REGISTER_IMPL(SaveFileDialog, kSaveFileDialogImpl);

}  // namespace layoria
