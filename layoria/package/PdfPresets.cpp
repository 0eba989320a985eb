// The presets, and the utility (9667) and session preference (9493) that
// name them.
#include "layoria/package/PdfPresets.h"

#include "host/core/CZmUnknown.h"
#include "host/package/IPDFExportPresets.h"
#include "host/package/IPDFPresetPrefs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/SessionPreferences.h"

namespace layoria::package {

// The list is built on the first call and then kept, so the references that All and Find hand out
// stay valid while the program runs. Options not set here keep the defaults of PdfOptions.
const std::vector<PdfPreset>& PdfPresets::All() {
  static const std::vector<PdfPreset> presets = [] {
    PdfPreset print{"High Quality Print", {}};
    print.fOptions.imageResolution = 300;
    print.fOptions.compression = layout::ImageCompression::Lossless;
    PdfPreset small{"Smallest File Size", {}};
    small.fOptions.imageResolution = 100;
    small.fOptions.compression = layout::ImageCompression::Jpeg;
    small.fOptions.jpegQuality = 60;
    return std::vector<PdfPreset>{print, small};
  }();
  return presets;
}

// The match is exact and case-sensitive: "smallest file size" finds nothing and gets High Quality
// Print.
const PdfPreset& PdfPresets::Find(std::string_view name) {
  for (const PdfPreset& preset : All())
    if (preset.fName == name) return preset;
  // Relies on the list having at least one preset, since front() on an empty vector is undefined.
  return All().front();
}

namespace {

class PDFExportPresets final : public CZmUnknown<IPDFExportPresets> {
 public:
  explicit PDFExportPresets(IZmUnknown* boss) : CZmUnknown<IPDFExportPresets>(boss) {}
  std::vector<WideString> GetPresetNames(bool builtIn) const override {
    std::vector<WideString> names;
    // There are no presets other than these, so a call with builtIn false gets an empty list.
    if (builtIn)
      for (const PdfPreset& preset : PdfPresets::All()) names.emplace_back(preset.fName);
    return names;
  }
};

constexpr const char* kPresetKey = "Package.pdfPreset";

class PDFPresetPrefs final : public CZmUnknown<IPDFPresetPrefs> {
 public:
  explicit PDFPresetPrefs(IZmUnknown* boss) : CZmUnknown<IPDFPresetPrefs>(boss) {}
  // Empty both without a session and when nothing was stored. PdfPresets::Find turns an empty name
  // into the first preset.
  WideString GetPresetName() const override {
    InterfacePtr<IPreferences> preferences = SessionPreferences();
    return preferences ? preferences->GetString(WideString(kPresetKey), WideString()) : WideString();
  }
  // The name is stored without a check against the presets, so an unknown one is accepted here and
  // only falls back to the first when it is looked up.
  ErrorCode SetPresetName(const WideString& name) override {
    InterfacePtr<IPreferences> preferences = SessionPreferences();
    return preferences ? preferences->SetString(WideString(kPresetKey), name) : kFailure;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(PDFExportPresets, kPDFExportPresetsImpl);
LAYORIA_REGISTER_IMPL(PDFPresetPrefs, kPDFPresetPrefsImpl);

}  // namespace layoria::package
