// Writes a results tree (the one on the same boss) as a report. The format
// follows the file's extension: .html (or .htm), .json, .txt.
#pragma once

#include <utility>
#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightIDs.h"

class IPreflightReportWriter : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTREPORTWRITER };

  // A file type: first the pattern ("*.html"), second the translated label
  // ("HTML report"). A save dialog shows the label and filters by the pattern.
  using FileType = std::pair<WideString, WideString>;

  // The proposed file for a report on |baseName| (a document's or book's
  // name; its extension is dropped), in the document's folder when the tree
  // is a document's that has been saved, else the user's home folder; and the
  // file types, HTML first.
  virtual ErrorCode GetDefaultReportFile(const WideString& baseName, bool isBook, const ZmString& profileName,
                                         LYFile* defaultFile, std::vector<FileType>* fileTypes) const = 0;
  // Writes the report atomically. An existing file is replaced only when
  // |overwrite| is true (kAlreadyExistsError otherwise); kInvalidParameterError
  // for an extension that is not a report type; kFileError when it cannot be written.
  virtual ErrorCode WriteReport(const WideString& baseName, bool isBook, const ZmString& profileName,
                                const LYFile& file, bool overwrite) const = 0;

protected:
  ~IPreflightReportWriter() override = default;
};
