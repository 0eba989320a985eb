// The texts and details that the records of results trees share: equal
// values (text and translation flags alike) come out as one shared value, so
// that a hundred thousand problems naming the same font or page hold one
// copy. A pool belongs to one builder at a time (no locking); the values it
// hands out are immutable and may go anywhere.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_set>
#include <vector>

#include "host/preflight/PreflightResultRecord.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria::preflight {

class LAYORIA_API SharedTextPool {
public:
  PreflightText Share(const ZmString& text);
  PreflightText Share(ZmString&& text);
  PreflightDetails Share(std::vector<PreflightDetail>&& details);
  PreflightDetails Share(const std::vector<PreflightDetail>& details);
  // Points |record|'s name, description, page text and details to the
  // pool's equal values.
  void ShareTexts(PreflightResultRecord& record);
  // Lets go of the values that only the pool still holds.
  void Prune();
  std::size_t Size() const { return fTexts.size() + fDetails.size(); }

private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(const ZmString& text) const noexcept;
    std::size_t operator()(const PreflightText& text) const noexcept { return (*this)(text.Get()); }
  };
  struct TextEqual {
    using is_transparent = void;
    static bool Same(const ZmString& a, const ZmString& b);
    bool operator()(const PreflightText& a, const PreflightText& b) const { return Same(a.Get(), b.Get()); }
    bool operator()(const ZmString& a, const PreflightText& b) const { return Same(a, b.Get()); }
    bool operator()(const PreflightText& a, const ZmString& b) const { return Same(a.Get(), b); }
  };
  struct DetailsHash {
    using is_transparent = void;
    std::size_t operator()(const std::vector<PreflightDetail>& details) const noexcept;
    std::size_t operator()(const PreflightDetails& details) const noexcept { return (*this)(details.Get()); }
  };
  struct DetailsEqual {
    using is_transparent = void;
    static bool Same(const std::vector<PreflightDetail>& a, const std::vector<PreflightDetail>& b);
    bool operator()(const PreflightDetails& a, const PreflightDetails& b) const { return Same(a.Get(), b.Get()); }
    bool operator()(const std::vector<PreflightDetail>& a, const PreflightDetails& b) const { return Same(a, b.Get()); }
    bool operator()(const PreflightDetails& a, const std::vector<PreflightDetail>& b) const { return Same(a.Get(), b); }
  };

  std::unordered_set<PreflightText, TextHash, TextEqual> fTexts;
  std::unordered_set<PreflightDetails, DetailsHash, DetailsEqual> fDetails;
};

}  // namespace layoria::preflight
