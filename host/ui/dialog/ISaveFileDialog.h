// ISaveFileDialog: the host's save-file dialog (kSaveFileDialogBoss).
//
//   InterfacePtr<ISaveFileDialog> dialog(CreateObject2<ISaveFileDialog>(kSaveFileDialogBoss));
//   dialog->AddFilter(ZmString("HTML report", ZmString::kNoTranslate), WideString("*.html"));
//   dialog->SetTitle(ZmString("kPreflightSaveReportTitle"));
//   dialog->SetProposedName(WideString("Brochure.html"));
//   dialog->SetOptions(FileDialogSpec::kAppendFilterExtension);
//   if (dialog->DoDialog()) Write(dialog->GetChosenFile());
//
// An existing file is replaced only when the user says so (unless the
// options say kNoOverwritePrompt).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/ZmString.h"
#include "host/ui/dialog/DialogIDs.h"

class ISaveFileDialog : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISAVEFILEDIALOG };

  virtual void SetTitle(const ZmString& title) = 0;
  // A file type: its description and pattern ("*.html").
  virtual void AddFilter(const ZmString& description, const WideString& pattern) = 0;
  virtual void SetDefaultFolder(const LYFile& folder) = 0;
  // The name proposed in the name box (a name alone, without folder).
  virtual void SetProposedName(const WideString& name) = 0;
  // FileDialogSpec option bits.
  virtual void SetOptions(int32 options) = 0;
  virtual int32 GetOptions() const = 0;
  // Shows the dialog; true when the user chose a file.
  virtual bool DoDialog() = 0;
  virtual LYFile GetChosenFile() const = 0;
  virtual int32 GetChosenFilterIndex() const = 0;

protected:
  ~ISaveFileDialog() override = default;
};
