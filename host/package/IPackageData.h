// What the document and the book package data both answer: gathering,
// the choices kept for the session, the counts of the fonts, links and
// colors sections and their lists. The status flags: 0 means the section
// has a problem (the dialog shows its warning icon), 1 that it has none.
// docs/package.md defines every count.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/package/PackageFontRecord.h"
#include "host/package/PackageIDs.h"
#include "host/package/PackageInkRecord.h"
#include "host/package/PackageLinkRecord.h"

class IPackageData : public IZmUnknown {
 public:
  // Reads the document (or the book's documents) and their files again.
  // The global error code is then
  // 0, kPackageGatherProblem (a missing, incomplete or protected font, or a
  // missing, out-of-date or inaccessible link) or kPackageGatherFailed.
  virtual void GatherData() = 0;
  // Applies the current choices (hidden data, problems only) to what was
  // gathered, without reading the files again; gathers when nothing was.
  virtual void RefreshData() = 0;
  // Drops what was gathered for the document (the choices stay).
  virtual void FinishData() = 0;
  // Something was gathered for the document and not finished.
  virtual bool IsDataAvailable() const = 0;
  // The document can be packaged: it has been saved to a file that is there.
  virtual bool IsReadyToPackage() const = 0;
  // Gathered, and the fonts, links and colors status flags are all 1.
  virtual bool HasNoProblems() const = 0;

  // Whether fonts and links used only by hidden frames or on hidden layers
  // are counted and listed. The include-hidden-layers setting of a package
  // run and the dialog's show-hidden-data box are this one flag.
  virtual bool GetIncludeHiddenLayers() const = 0;
  virtual void SetIncludeHiddenLayers(bool include) = 0;
  bool GetShowHiddenData() const { return GetIncludeHiddenLayers(); }
  void SetShowHiddenData(bool show) { SetIncludeHiddenLayers(show); }
  // The document has something on hidden layers or hidden frames: the
  // show-hidden-data box may be used.
  virtual bool CanShowHiddenData() const = 0;
  virtual bool GetShowFontProblemsOnly() const = 0;
  virtual void SetShowFontProblemsOnly(bool only) = 0;
  virtual bool GetShowLinkProblemsOnly() const = 0;
  virtual void SetShowLinkProblemsOnly(bool only) = 0;

  virtual void GetFontCounts(int16& status, int32& used, int32& missing, int32& embedded, int32& incomplete,
                             int32& protectedFonts, int32& documentInstalled) const = 0;
  virtual void GetLinkCounts(int16& status, int32& found, int32& missing, int32& outOfDate, int32& fpo,
                             int32& inaccessible, int32& embeddedImages, int32& rgbImages, int32& opiLinks,
                             int32& layerOverrides, int32& cloudTextAssets) const = 0;
  virtual void GetColorCounts(int16& status, int32& processInks, int32& spotInks, int32& duplicateSpots,
                              int32& missingProfiles) const = 0;
  virtual int16 GetInksStatus() const = 0;

  // The lists, filtered by the choices above; false (and |out| empty) when
  // nothing was gathered.
  virtual bool GetFontList(std::vector<PackageFontRecord>& out) const = 0;
  virtual bool GetLinkList(std::vector<PackageLinkRecord>& out) const = 0;
  virtual bool GetInkList(std::vector<PackageInkRecord>& out) const = 0;

 protected:
  ~IPackageData() override = default;
};
