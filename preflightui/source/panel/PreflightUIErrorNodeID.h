// The identity of a node of the errors tree: the record key that the panel
// data gives the record (stable from one refresh to the next). Two nodes are
// the same node exactly when their keys are equal.
#pragma once

#include "host/core/WideString.h"
#include "host/ui/tree/NodeID.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"

class PreflightUIErrorNodeID : public NodeIDClass {
public:
  explicit PreflightUIErrorNodeID(const WideString& key = WideString()) : fKey(key) {}
  ~PreflightUIErrorNodeID() override;

  // A node holding a new node ID with |key|.
  static NodeID_rv Create(const WideString& key);
  // The node's identity when it is an errors-tree node, else null.
  static const PreflightUIErrorNodeID* FromNode(const NodeID& node) { return TreeNodePtr<PreflightUIErrorNodeID>(node).get(); }

  NodeType GetNodeType() const override { return kPreflightUIErrorNodeType; }
  int32 Compare(const NodeIDClass* other) const override;
  std::size_t Hash() const override { return std::hash<WideString>()(fKey); }
  NodeIDClass* Clone() const override;
  void Read(IZmStream* stream) override;
  void Write(IZmStream* stream) const override;
  WideString GetDescription() const override;

  const WideString& GetKey() const { return fKey; }

private:
  WideString fKey;
};
