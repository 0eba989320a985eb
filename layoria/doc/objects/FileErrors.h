// The error code of a document or book file that could not be read or
// written.
#pragma once

#include "host/core/ZmTypes.h"
#include "host/doc/DocIDs.h"
#include "layoria/doc/DocumentFileError.h"

namespace layoria::doc::FileErrors {

inline ErrorCode CodeOf(const DocumentFileError& error) {
  switch (error.kind()) {
    case DocumentFileError::Kind::Syntax:
    case DocumentFileError::Kind::Content:
      return kFormatError;
    case DocumentFileError::Kind::Version:
      return kDocVersionError;
    case DocumentFileError::Kind::Access:
    case DocumentFileError::Kind::Write:
      break;
  }
  return kFileError;
}

}  // namespace layoria::doc::FileErrors
