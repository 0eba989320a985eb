// A table from frame IDs to small values, kept in one flat array without an
// allocation per entry. A document numbers its frames from one up, so the
// table indexes its array by the ID itself while the IDs stay dense enough
// (looking frames up in document order then walks the array in order); IDs
// spread wider turn it into an open-addressing hash table (linear probing).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace layoria::layout {

template <class T>
class FrameTable {
 public:
  std::size_t Size() const { return fSize; }

  // Empties the table, keeping room for |expected| entries.
  void Clear(std::size_t expected = 0) {
    fDense = true;
    fSlots.assign(expected + 16, Slot{});
    fSize = 0;
  }

  const T* Find(std::uint32_t id) const {
    if (fDense) return id < fSlots.size() && fSlots[id].used ? &fSlots[id].value : nullptr;
    for (std::size_t i = Home(id);; i = Next(i)) {
      const Slot& s = fSlots[i];
      if (!s.used) return nullptr;
      if (s.id == id) return &s.value;
    }
  }
  T* Find(std::uint32_t id) { return const_cast<T*>(std::as_const(*this).Find(id)); }

  // The entry of |id|, added with |value| when there is none; whether it was added.
  std::pair<T*, bool> TryEmplace(std::uint32_t id, const T& value) {
    if (fDense && id >= fSlots.size()) {
      const std::size_t wanted = std::max<std::size_t>(static_cast<std::size_t>(id) + 1, fSlots.size() * 2);
      if (wanted <= 4 * (fSize + 1) + 1024) fSlots.resize(wanted, Slot{});
      else ToHashed();
    }
    if (fDense) {
      Slot& s = fSlots[id];
      if (s.used) return {&s.value, false};
      s = Slot{id, true, value};
      ++fSize;
      return {&s.value, true};
    }
    if ((fSize + 1) * 2 > fSlots.size()) Rehash(fSlots.size() * 2);
    for (std::size_t i = Home(id);; i = Next(i)) {
      Slot& s = fSlots[i];
      if (!s.used) {
        s = Slot{id, true, value};
        ++fSize;
        return {&s.value, true};
      }
      if (s.id == id) return {&s.value, false};
    }
  }

  bool Erase(std::uint32_t id) {
    if (fDense) {
      if (id >= fSlots.size() || !fSlots[id].used) return false;
      fSlots[id] = Slot{};
      --fSize;
      return true;
    }
    std::size_t i = Home(id);
    for (;; i = Next(i)) {
      if (!fSlots[i].used) return false;
      if (fSlots[i].id == id) break;
    }
    // Entries after the hole that would no longer be found move into it.
    for (std::size_t j = Next(i);; j = Next(j)) {
      if (!fSlots[j].used) break;
      const std::size_t home = Home(fSlots[j].id);
      const bool between = i <= j ? (i < home && home <= j) : (i < home || home <= j);
      if (between) continue;
      fSlots[i] = fSlots[j];
      i = j;
    }
    fSlots[i] = Slot{};
    --fSize;
    return true;
  }

 private:
  struct Slot {
    std::uint32_t id = 0;
    bool used = false;
    T value{};
  };

  std::size_t Home(std::uint32_t id) const {
    // Fibonacci hashing spreads IDs with a common stride over the table.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ULL) >> 32) &
           (fSlots.size() - 1);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (fSlots.size() - 1); }

  void ToHashed() {
    fDense = false;
    Rehash(16);
  }
  // Into a hash table of at least |capacity| slots and twice the entries.
  void Rehash(std::size_t capacity) {
    std::vector<Slot> old = std::move(fSlots);
    std::size_t size = 16;
    while (size < capacity || size < (fSize + 1) * 2) size *= 2;
    fSlots.assign(size, Slot{});
    fSize = 0;
    for (const Slot& s : old)
      if (s.used) TryEmplace(s.id, s.value);
  }

  bool fDense = true;
  std::vector<Slot> fSlots = std::vector<Slot>(16);
  std::size_t fSize = 0;
};

}  // namespace layoria::layout
