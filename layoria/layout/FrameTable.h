// A table from frame IDs to small values, kept in one flat array (open
// addressing, linear probing): no allocation per entry, and a look-up
// touches one or two neighbouring slots. The composer keeps one entry per
// frame of a document, so its tables are rebuilt and searched often.
#pragma once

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
    std::size_t capacity = 16;
    while (capacity < expected * 2) capacity *= 2;
    fSlots.assign(capacity, Slot{});
    fSize = 0;
  }

  const T* Find(std::uint32_t id) const {
    if (fSlots.empty()) return nullptr;
    for (std::size_t i = Home(id);; i = Next(i)) {
      const Slot& s = fSlots[i];
      if (!s.used) return nullptr;
      if (s.id == id) return &s.value;
    }
  }
  T* Find(std::uint32_t id) { return const_cast<T*>(std::as_const(*this).Find(id)); }

  // The entry of |id|, added with |value| when there is none; whether it was added.
  std::pair<T*, bool> TryEmplace(std::uint32_t id, const T& value) {
    if ((fSize + 1) * 2 > fSlots.size()) Grow();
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
  T& operator[](std::uint32_t id) { return *TryEmplace(id, T{}).first; }

  bool Erase(std::uint32_t id) {
    if (fSlots.empty()) return false;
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
    // Fibonacci hashing spreads consecutive IDs over the whole table.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ULL) >> 32) &
           (fSlots.size() - 1);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (fSlots.size() - 1); }

  void Grow() {
    std::vector<Slot> old = std::move(fSlots);
    Clear(old.empty() ? 8 : old.size());
    for (const Slot& s : old)
      if (s.used) TryEmplace(s.id, s.value);
  }

  std::vector<Slot> fSlots;
  std::size_t fSize = 0;
};

}  // namespace layoria::layout
