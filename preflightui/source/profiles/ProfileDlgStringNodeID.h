// A node of the profiles dialog's profile list: an item's text (the profile
// name) and whether it is the document's embedded profile, which comes
// first. Nodes are known by their names, so the selection follows a
// profile when the list is refilled; the embedded entry comes before every
// application entry, so the two stay apart when they share a name.
#pragma once

#include "host/core/ZmString.h"
#include "host/ui/tree/NodeID.h"
#include "preflightui/source/profiles/ProfileListIDs.h"

class ProfileDlgStringNodeID : public NodeIDClass {
 public:
  ProfileDlgStringNodeID() = default;
  ProfileDlgStringNodeID(const ZmString& name, bool embedded) : fName(name), fEmbedded(embedded) {}
  ~ProfileDlgStringNodeID() override;

  static NodeID_rv Create(const ZmString& name, bool embedded) {
    return NodeID(new ProfileDlgStringNodeID(name, embedded));
  }

  NodeType GetNodeType() const override { return kProfileDlgStringNodeType; }
  int32 Compare(const NodeIDClass* other) const override;
  std::size_t Hash() const override { return std::hash<WideString>()(fName) * 2 + (fEmbedded ? 1 : 0); }
  NodeIDClass* Clone() const override { return new ProfileDlgStringNodeID(fName, fEmbedded); }
  void Read(IZmStream* stream) override;
  void Write(IZmStream* stream) const override;
  WideString GetDescription() const override { return fName; }

  const ZmString& GetName() const { return fName; }
  bool IsEmbedded() const { return fEmbedded; }

 private:
  ZmString fName;
  bool fEmbedded = false;
};
