// Tree nodes. A tree view never knows what its nodes stand for: the
// hierarchy adapter hands out NodeIDClass objects (one class per kind of
// node, with a node type of its own) and the tree keeps them in NodeID
// handles, each owning a clone of its node.
//
//   class MyNodeID : public NodeIDClass {
//   public:
//     explicit MyNodeID(WideString key) : fKey(std::move(key)) {}
//     NodeType GetNodeType() const override { return kMyNodeType; }
//     int32 Compare(const NodeIDClass* other) const override {
//       return fKey.Compare(static_cast<const MyNodeID*>(other)->fKey);
//     }
//     NodeIDClass* Clone() const override { return new MyNodeID(fKey); }
//     ...
//   };
//   NodeID_rv Adapter::GetRootNode() const { return NodeID(new MyNodeID(rootKey)); }
//   TreeNodePtr<MyNodeID> node(nodeID);   // null for a node of another class
//   if (node) Use(node->GetKey());
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "host/core/DebugAssert.h"
#include "host/core/HostAPI.h"
#include "host/core/WideString.h"
#include "host/core/ZmTypes.h"

class IZmStream;

using NodeType = ZmID;
constexpr NodeType kInvalidNodeType = 0;

class HOST_API NodeIDClass {
public:
  virtual ~NodeIDClass() = default;

  virtual NodeType GetNodeType() const = 0;
  // -1, 0 or 1 against a node of the same type; 0 means the same node.
  virtual int32 Compare(const NodeIDClass* other) const = 0;
  // Equal for nodes that Compare as the same, so that trees can keep their
  // nodes in hashed containers; a node class should spread its nodes (the
  // default puts every node of the type in one bucket).
  virtual std::size_t Hash() const { return GetNodeType(); }
  // A new node equal to this one (the caller owns it).
  virtual NodeIDClass* Clone() const = 0;
  virtual void Read(IZmStream* stream) = 0;
  virtual void Write(IZmStream* stream) const = 0;
  // A text for debugging and for rows that show nothing better.
  virtual WideString GetDescription() const = 0;

protected:
  NodeIDClass() = default;
  NodeIDClass(const NodeIDClass&) = default;
  NodeIDClass& operator=(const NodeIDClass&) = default;
};

// A handle that owns one node (or none). Copies clone the node. Handles are
// ordered by node type, then by the node's Compare; the empty handle comes
// first and equals only another empty one.
class NodeID {
public:
  NodeID() = default;
  NodeID(std::nullptr_t) {}
  // Takes over |node|.
  explicit NodeID(NodeIDClass* node) : fNode(node) {}
  NodeID(const NodeID& other) : fNode(other.fNode ? other.fNode->Clone() : nullptr) {}
  NodeID(NodeID&& other) noexcept : fNode(std::exchange(other.fNode, nullptr)) {}
  NodeID& operator=(const NodeID& other) {
    if (this != &other) reset(other.fNode ? other.fNode->Clone() : nullptr);
    return *this;
  }
  NodeID& operator=(NodeID&& other) noexcept {
    if (this != &other) reset(std::exchange(other.fNode, nullptr));
    return *this;
  }
  ~NodeID() { delete fNode; }

  const NodeIDClass* Get() const { return fNode; }
  NodeIDClass* Get() { return fNode; }
  const NodeIDClass* operator->() const { return fNode; }
  bool IsValid() const { return fNode != nullptr; }
  explicit operator bool() const { return fNode != nullptr; }
  void reset(NodeIDClass* node = nullptr) {
    NodeIDClass* old = std::exchange(fNode, node);
    delete old;
  }

  NodeType GetNodeType() const { return fNode ? fNode->GetNodeType() : kInvalidNodeType; }
  WideString GetDescription() const { return fNode ? fNode->GetDescription() : WideString(); }

  int32 Compare(const NodeID& other) const {
    if (!fNode || !other.fNode) return fNode ? 1 : other.fNode ? -1 : 0;
    const NodeType a = fNode->GetNodeType(), b = other.fNode->GetNodeType();
    if (a != b) return a < b ? -1 : 1;
    const int32 c = fNode->Compare(other.fNode);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  // Equal for handles that compare equal; 0 for the empty handle.
  std::size_t Hash() const { return fNode ? fNode->Hash() * 31u + fNode->GetNodeType() : 0; }
  friend bool operator==(const NodeID& a, const NodeID& b) { return a.Compare(b) == 0; }
  friend bool operator<(const NodeID& a, const NodeID& b) { return a.Compare(b) < 0; }

private:
  NodeIDClass* fNode = nullptr;
};

// For hashed containers of nodes: std::unordered_map<NodeID, T, NodeIDHash>.
struct NodeIDHash {
  std::size_t operator()(const NodeID& node) const { return node.Hash(); }
};

// What the adapter's queries return: a handle the caller owns.
using NodeID_rv = NodeID;
using NodeIDList = std::vector<NodeID>;

// A typed view of a handle's node: null when the handle is empty or holds
// a node of another class. Using a null one raises "About to use nil
// TreeNodePtr!"; test it first.
template <class T>
class TreeNodePtr {
public:
  explicit TreeNodePtr(const NodeID& node) : fNode(dynamic_cast<const T*>(node.Get())) {}
  explicit TreeNodePtr(const NodeIDClass* node) : fNode(dynamic_cast<const T*>(node)) {}

  const T* get() const { return fNode; }
  explicit operator bool() const { return fNode != nullptr; }
  const T* operator->() const {
    ZmAssert(fNode != nullptr, "About to use nil TreeNodePtr!");
    return fNode;
  }
  const T& operator*() const {
    ZmAssert(fNode != nullptr, "About to use nil TreeNodePtr!");
    return *fNode;
  }

private:
  const T* fNode;
};
