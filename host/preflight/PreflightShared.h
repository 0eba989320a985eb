// PreflightShared<T>: an immutable value that many results records hold by
// one pointer, such as a name or a description that thousands of problems
// repeat. The value never changes once made: a record that needs another
// value points to another one. The count is atomic, so records that share a
// value may be copied, read and dropped on any thread.
//
//   PreflightText name = PreflightText::Make(ZmString("kMissingFont"));
//   record.SetName(name);                // the record and |name| share it
//   const ZmString& text = name.Get();   // none gives the empty value
#pragma once

#include <atomic>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/ZmString.h"

struct PreflightDetail;

template <class T>
class PreflightShared {
public:
  PreflightShared() = default;
  PreflightShared(const PreflightShared& other) noexcept : fBlock(other.fBlock) { Retain(); }
  PreflightShared(PreflightShared&& other) noexcept : fBlock(std::exchange(other.fBlock, nullptr)) {}
  PreflightShared& operator=(const PreflightShared& other) noexcept {
    if (this != &other && fBlock != other.fBlock) {
      Drop();
      fBlock = other.fBlock;
      Retain();
    }
    return *this;
  }
  PreflightShared& operator=(PreflightShared&& other) noexcept {
    if (this != &other) {
      Drop();
      fBlock = std::exchange(other.fBlock, nullptr);
    }
    return *this;
  }
  ~PreflightShared() { Drop(); }

  // A new shared value; none at all for the empty value, which every record
  // shares without a block.
  static PreflightShared Make(T value) {
    PreflightShared made;
    if (!IsEmpty(value)) made.fBlock = new Block{std::move(value)};
    return made;
  }

  const T& Get() const { return fBlock ? fBlock->fValue : Empty(); }
  bool IsNone() const { return fBlock == nullptr; }
  // The same block (and so the same value) as |other|.
  bool IsSameAs(const PreflightShared& other) const { return fBlock == other.fBlock; }
  // How many hold the value (0 for none); a hint only while others copy it.
  int32 GetUseCount() const { return fBlock ? fBlock->fCount.load(std::memory_order_relaxed) : 0; }

  friend bool operator==(const PreflightShared& a, const PreflightShared& b) {
    return a.fBlock == b.fBlock || a.Get() == b.Get();
  }

private:
  struct Block {
    const T fValue;
    std::atomic<int32> fCount{1};
  };
  static const T& Empty() {
    static const T empty{};
    return empty;
  }
  static bool IsEmpty(const T& value) {
    if constexpr (std::is_same_v<T, ZmString>)
      // An empty key that is marked as plain text or translated differs
      // from the default empty value only in its flags; keep those.
      return value.empty() && value.IsTranslatable() && !value.HasTranslated();
    else
      return value.empty();
  }
  void Retain() const noexcept {
    if (fBlock) fBlock->fCount.fetch_add(1, std::memory_order_relaxed);
  }
  void Drop() noexcept {
    if (fBlock && fBlock->fCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete fBlock;
    fBlock = nullptr;
  }

  Block* fBlock = nullptr;
};

// A record's name, description or page text.
using PreflightText = PreflightShared<ZmString>;
// A record's details.
using PreflightDetails = PreflightShared<std::vector<PreflightDetail>>;
