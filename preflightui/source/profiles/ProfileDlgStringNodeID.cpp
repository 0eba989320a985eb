#include "preflightui/source/profiles/ProfileDlgStringNodeID.h"

#include "host/core/IZmStream.h"

ProfileDlgStringNodeID::~ProfileDlgStringNodeID() = default;

int32 ProfileDlgStringNodeID::Compare(const NodeIDClass* other) const {
  const auto* theirs = static_cast<const ProfileDlgStringNodeID*>(other);
  if (fEmbedded != theirs->fEmbedded) return fEmbedded ? -1 : 1;
  // Two embedded nodes are ordered by name as plain ones are, so that the
  // order stays strict while a rename is in progress.
  const int c = fName.GetUTF16().compare(theirs->fName.GetUTF16());
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

void ProfileDlgStringNodeID::Read(IZmStream* stream) {
  stream->XferZmString(fName);
  int16 embedded = 0;
  stream->XferInt16(embedded);
  fEmbedded = embedded != 0;
}

void ProfileDlgStringNodeID::Write(IZmStream* stream) const {
  ZmString name = fName;
  int16 embedded = fEmbedded ? 1 : 0;
  stream->XferZmString(name);
  stream->XferInt16(embedded);
}
