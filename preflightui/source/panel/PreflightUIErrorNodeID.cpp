/*
 * Implements the errors tree's node identity, which is just a record key: it can be compared,
 * cloned, streamed and described.
 */
#include "preflightui/source/panel/PreflightUIErrorNodeID.h"

#include "host/core/IZmStream.h"

PreflightUIErrorNodeID::~PreflightUIErrorNodeID() = default;

NodeID_rv PreflightUIErrorNodeID::Create(const WideString& key) { return NodeID(new PreflightUIErrorNodeID(key)); }

// A node of another type compares as greater. Otherwise the key comparison is reduced to -1, 0 or
// 1.
int32 PreflightUIErrorNodeID::Compare(const NodeIDClass* other) const {
  TreeNodePtr<PreflightUIErrorNodeID> node(other);
  if (!node) return 1;
  const int32 c = fKey.Compare(node->fKey);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

NodeIDClass* PreflightUIErrorNodeID::Clone() const { return new PreflightUIErrorNodeID(fKey); }

void PreflightUIErrorNodeID::Read(IZmStream* stream) { stream->XferWideString(fKey); }

void PreflightUIErrorNodeID::Write(IZmStream* stream) const {
  // XferWideString also serves Read, where it fills its argument, so this const method passes a
  // copy instead of fKey.
  WideString key(fKey);
  stream->XferWideString(key);
}

WideString PreflightUIErrorNodeID::GetDescription() const { return WideString("TVDBID: ") + fKey; }
