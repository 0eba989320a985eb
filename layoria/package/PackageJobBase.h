// What the document and the book package jobs share: the options, started
// from the package preferences; the package folder; running PackageBuilder
// with the printing instructions, the PDF preset and the plug-ins the
// documents need; and the last run's outcome.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/IApplication.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/package/IPDFPresetPrefs.h"
#include "host/package/IPackagePreferences.h"
#include "host/package/IPrintingInstructions.h"
#include "layoria/package/MissingPlugIns.h"
#include "layoria/package/PackageBuilder.h"
#include "layoria/package/PdfPresets.h"

namespace layoria::package {

// Holds the options, the folder and the last outcome of a package job, and runs the builder with
// them. The options start as a copy of the preferences, and setters may change them before a run.
// A derived job then calls Build with its documents, or Finish with a code when it ends without
// building; both update fOutcome and fResult, which the getters report. The two helper templates
// fetch an interface from the application or the session and give an empty pointer when there is
// none, so their callers test before use.
template <class T>
InterfacePtr<T> OnApplication() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
  return InterfacePtr<T>(app ? static_cast<T*>(app->QueryInterface(T::kDefaultIID)) : nullptr);
}

template <class T>
InterfacePtr<T> OnSession() {
  // The interface is asked for by T's own kDefaultIID, which is what makes the static_cast to T
  // valid.
  ISession* session = GetExecutionContextSession();
  return InterfacePtr<T>(session ? static_cast<T*>(session->QueryInterface(T::kDefaultIID)) : nullptr);
}

template <class Interface>
class PackageJobBase : public CZmUnknown<Interface> {
 public:
  explicit PackageJobBase(IZmUnknown* boss) : CZmUnknown<Interface>(boss) {
    // Read once, when the job is made, so a preference changed later does not reach it. Without
    // preferences the defaults of PackageOptions stay. The view-report and hyphenation options are
    // not read here and start from those defaults too.
    if (InterfacePtr<IPackagePreferences> prefs = OnApplication<IPackagePreferences>()) {
      fOptions.fCopyFonts = prefs->GetOption(IPackagePreferences::kCopyFonts);
      fOptions.fCopyLinkedGraphics = prefs->GetOption(IPackagePreferences::kCopyLinkedGraphics);
      fOptions.fUpdateGraphicLinks = prefs->GetOption(IPackagePreferences::kUpdateGraphicLinks);
      fOptions.fIncludeHiddenLayers = prefs->GetOption(IPackagePreferences::kIncludeHiddenLayers);
      fOptions.fCreateLYML = prefs->GetOption(IPackagePreferences::kCreateLYML);
      fOptions.fCreatePDF = prefs->GetOption(IPackagePreferences::kCreatePDF);
    }
  }

  bool GetCopyFonts() const override { return fOptions.fCopyFonts; }
  void SetCopyFonts(bool v) override { fOptions.fCopyFonts = v; }
  bool GetCopyLinkedGraphics() const override { return fOptions.fCopyLinkedGraphics; }
  void SetCopyLinkedGraphics(bool v) override { fOptions.fCopyLinkedGraphics = v; }
  bool GetUpdateGraphicLinks() const override { return fOptions.fUpdateGraphicLinks; }
  void SetUpdateGraphicLinks(bool v) override { fOptions.fUpdateGraphicLinks = v; }
  bool GetIncludeHiddenLayers() const override { return fOptions.fIncludeHiddenLayers; }
  void SetIncludeHiddenLayers(bool v) override { fOptions.fIncludeHiddenLayers = v; }
  bool GetViewReport() const override { return fOptions.fViewReport; }
  void SetViewReport(bool v) override { fOptions.fViewReport = v; }
  bool GetCreateLYML() const override { return fOptions.fCreateLYML; }
  void SetCreateLYML(bool v) override { fOptions.fCreateLYML = v; }
  bool GetCreatePDF() const override { return fOptions.fCreatePDF; }
  void SetCreatePDF(bool v) override { fOptions.fCreatePDF = v; }
  bool GetHyphenationExceptions() const override { return fOptions.fHyphenationExceptions; }
  void SetHyphenationExceptions(bool v) override { fOptions.fHyphenationExceptions = v; }

  void SetPackageFolder(const LYFile& folder) override { fFolder = folder; }
  LYFile GetPackageFolder() const override { return fFolder; }

  int32 GetLastRunResult() const override { return fResult; }
  WideString GetLastRunDetail() const override { return WideString(fOutcome.fDetail); }
  // The host shows the report of a package (layoria package prints its
  // path when the view-report option is on); nothing is left to do here.
  bool AfterReport() override { return Packaged(); }

 protected:
  ~PackageJobBase() override = default;

  // kPDFAlerts counts as packaged: the run gave warnings about the PDF, but it was not a failure.
  bool Packaged() const { return fOutcome.fCode == IPackageJob::kSuccess || fOutcome.fCode == IPackageJob::kPDFAlerts; }

  int32 Finish(int32 code, std::string detail) {
    // Starts from an empty outcome, so nothing from an earlier Build is left beside the new code
    // and detail.
    fOutcome = PackageBuilder::Outcome();
    fOutcome.fCode = code;
    fOutcome.fDetail = std::move(detail);
    fResult = code;
    return code;
  }

  // Runs the builder with everything but the documents filled in.
  const PackageBuilder::Outcome& Build(PackageBuilder::Input input) {
    // Replaces whatever options the caller put into |input|. It must come before the next line,
    // which fills in the PDF part and would otherwise be overwritten.
    input.fOptions = fOptions;
    input.fOptions.fPdf = PdfPresets::Find(RememberedPreset()).fOptions;
    InterfacePtr<IPackagePreferences> prefs = OnApplication<IPackagePreferences>();
    InterfacePtr<IPrintingInstructions> instructions = OnApplication<IPrintingInstructions>();
    // The fields are added in index order, so with an empty list on entry, element i is field i.
    // When the preference is off, nothing is added.
    if (prefs && prefs->GetCreatePrintingInstructions() && instructions)
      for (int32 field = 0; field < IPrintingInstructions::kFieldCount; ++field)
        input.fInstructions.push_back(instructions->GetField(field).GetUTF8String());
    // Needs of several documents, as in a book, are gathered in one list. The pointers are used
    // untested, so fDocuments must not contain null.
    for (const doc::Document* document : input.fDocuments) AddMissingPlugIns(*document, &input.fMissingPlugIns);
    // The reference returned below is to this member, so the next Build or Finish changes what the
    // caller sees through it.
    fOutcome = PackageBuilder::Build(input, fFolder.GetFileSystemPath());
    fResult = fOutcome.fCode;
    return fOutcome;
  }

  PackageOptions fOptions;
  LYFile fFolder;
  PackageBuilder::Outcome fOutcome;
  // -1 stands until the first Build or Finish.
  int32 fResult = -1;

 private:
  // The PDF preset chosen last (in the package dialog), by name.
  static std::string RememberedPreset() {
    // Looked up at each Build, so a preset chosen after the job was made still takes effect,
    // unlike the options copied in the constructor.
    InterfacePtr<IPDFPresetPrefs> prefs = OnSession<IPDFPresetPrefs>();
    return prefs ? prefs->GetPresetName().GetUTF8String() : std::string();
  }
};

}  // namespace layoria::package
