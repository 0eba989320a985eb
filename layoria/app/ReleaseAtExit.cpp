#include "layoria/app/ReleaseAtExit.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

// A sanitizer brings its own operator delete and checks at exit that
// everything was released: such a build keeps both.
#if defined(__SANITIZE_ADDRESS__)
#define LAYORIA_RELEASE_ALWAYS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define LAYORIA_RELEASE_ALWAYS 1
#endif
#endif

namespace layoria::app {

namespace {
std::atomic<bool> gSkipping{false};
}  // namespace

bool ReleaseAtExit::CanSkip() {
#ifdef LAYORIA_RELEASE_ALWAYS
  return false;
#else
  return true;
#endif
}

void ReleaseAtExit::Skip() {
  if (!CanSkip()) return;
  const char* setting = std::getenv("LAYORIA_RELEASE_AT_EXIT");
  if (setting && std::strcmp(setting, "1") == 0) return;
  gSkipping.store(true, std::memory_order_relaxed);
}

bool ReleaseAtExit::Skipping() { return gSkipping.load(std::memory_order_relaxed); }

}  // namespace layoria::app

#ifndef LAYORIA_RELEASE_ALWAYS
// The program's operator delete, for every library it loads: as the standard
// library's (the blocks come from malloc), unless the release is skipped.
namespace {
inline void Release(void* block) noexcept {
  if (!layoria::app::ReleaseAtExit::Skipping()) std::free(block);
}
}  // namespace

void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }
#endif
