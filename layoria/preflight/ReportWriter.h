// IPreflightReportWriter (kPreflightReportWriterImpl, on the results boss):
// the results tree as an HTML, JSON or text report.
#pragma once

#include <filesystem>
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/preflight/IPreflightReportWriter.h"

class IPreflightResults;

namespace layoria::preflight {

class ReportWriter final : public CZmUnknown<IPreflightReportWriter> {
public:
  explicit ReportWriter(IZmUnknown* boss) : CZmUnknown<IPreflightReportWriter>(boss) {}

  ErrorCode GetDefaultReportFile(const WideString& baseName, bool isBook, const ZmString& profileName,
                                 LYFile* defaultFile, std::vector<FileType>* fileTypes) const override;
  ErrorCode WriteReport(const WideString& baseName, bool isBook, const ZmString& profileName, const LYFile& file,
                        bool overwrite) const override;

  enum class Format { kHTML, kJSON, kText, kUnknown };
  static Format FormatOf(const LYFile& file);
  // The report's text (the time stamp given, so that tests can compare).
  // Paths are shown relative to |reportFolder| (the report's own folder)
  // where they can be, so that the report travels with what it describes.
  static std::string Render(const IPreflightResults* results, Format format, const WideString& baseName, bool isBook,
                            const ZmString& profileName, const WideString& created,
                            const std::filesystem::path& reportFolder = {});
};

}  // namespace layoria::preflight
