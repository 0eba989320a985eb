// What the document and the book package jobs share: the options of one
// packaging run, the package folder, the run itself and the step after the
// report. A job writes its package into a temporary folder beside the
// package folder and renames it into place only when everything was written
// and checked, so a run that fails leaves no folder behind and never touches
// one that exists. docs/package.md describes the folder.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class IPackageJob : public IZmUnknown {
 public:
  // Result codes of Run. The document job answers the codes below; the book
  // job answers 0 for success and every other code is a failure of it (12
  // its LYML, 16 its PDF).
  enum Result : int32 {
    kSuccess = 0,
    kCancelled = 1,
    kCannotCreateFolders = 3,  // the package folder exists, or it cannot be made or written
    kCannotCopyFonts = 4,
    kCannotCopyProfiles = 5,
    kCannotCopyLinks = 6,    // a linked file vanished or could not be read or written
    kCannotCopyDocument = 7,  // the document's copy could not be saved
    kCannotUpdateLinks = 8,
    kCannotRestoreLinks = 9,
    kMissingPlugIns = 11,
    kLYMLError = 13,
    kLYMLAndPDFError = 14,
    kLYMLErrorPDFAlerts = 15,
    kPDFAlerts = 16,  // packaged; the PDF has warnings
    kPDFError = 17,
    kBookLYMLError = 12,        // book job
    kBookLYMLAndPDFError = 13,  // book job
    kBookPDFError = 16,   // book job
  };

  virtual bool GetCopyFonts() const = 0;
  virtual void SetCopyFonts(bool copy) = 0;
  virtual bool GetCopyLinkedGraphics() const = 0;
  virtual void SetCopyLinkedGraphics(bool copy) = 0;
  // The package's copy of the document names the copied files.
  virtual bool GetUpdateGraphicLinks() const = 0;
  virtual void SetUpdateGraphicLinks(bool update) = 0;
  // Fonts and links used only by hidden frames or on hidden layers go too.
  virtual bool GetIncludeHiddenLayers() const = 0;
  virtual void SetIncludeHiddenLayers(bool include) = 0;
  virtual bool GetViewReport() const = 0;
  virtual void SetViewReport(bool view) = 0;
  virtual bool GetCreateLYML() const = 0;
  virtual void SetCreateLYML(bool create) = 0;
  virtual bool GetCreatePDF() const = 0;
  virtual void SetCreatePDF(bool create) = 0;
  // The document's hyphenation exceptions (its user dictionaries) go too.
  virtual bool GetHyphenationExceptions() const = 0;
  virtual void SetHyphenationExceptions(bool include) = 0;

  // The folder the package becomes; it must not exist yet.
  virtual void SetPackageFolder(const LYFile& folder) = 0;
  virtual LYFile GetPackageFolder() const = 0;

  // Writes the package; one of the Result codes.
  virtual int32 Run() = 0;
  // The code of the last run; -1 before the first.
  virtual int32 GetLastRunResult() const = 0;
  // Why the last run failed, for a log or a terminal ("" after a success).
  virtual WideString GetLastRunDetail() const = 0;
  // After the report has been produced: lists the report when the view
  // report option is set (the host shows it); false when there is no
  // package of a successful run.
  virtual bool AfterReport() = 0;

 protected:
  ~IPackageJob() override = default;
};
