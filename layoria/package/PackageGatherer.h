// Gathers a document's package facts: the fonts its text is set in and
// those its placed PDF and EPS files embed (resolved through the font
// manager: document-installed, installed or missing, with the technology
// and licence bits read from the font file), every placed file with its
// state on disk and, for images, the format and colour space read from the
// file, the links inside placed Layoria documents (one level deep), the
// inks, the print settings line and the plug-ins. It only reads: nothing is
// written, no file outside the document's links is opened, and a file that
// is not a regular file is never read.
#pragma once

#include <string_view>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/FontManager.h"
#include "layoria/doc/model/Document.h"
#include "layoria/package/PackageFacts.h"

class IDataBase;

namespace layoria::package {

class LAYORIA_API PackageGatherer {
 public:
  // |db|: the document's database, which the records' references name (may
  // be null for a model outside the host).
  static PackageFacts Gather(const doc::Document& document, doc::FontManager& fonts, IDataBase* db);

  // A link path with a URI scheme other than "file" ("https://..."): a
  // cloud asset, never read.
  static bool IsCloudPath(std::string_view path);

  // "Printer: X; PPD: Y; Output: Composite".
  static WideString PrintSettingsText(const doc::PrintSettings& print);

  // The PackageFontRecord technology code of a face.
  static int32 TechnologyCode(doc::FontTechnology technology);
};

}  // namespace layoria::package
