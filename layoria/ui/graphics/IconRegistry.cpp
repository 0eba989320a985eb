/*
 * Keeps decoded PNG icons in one map keyed by plug-in and icon ID, which a mutex guards. AddIcon
 * checks the signature, lets cairo decode from memory through ReadFromString, and takes the lock
 * only to store the result. HasIcon and GetIconSize both look up through FindSurface. The map owns
 * the surfaces, so a caller must not destroy one it was given, and needs its own cairo reference
 * to keep it past a replacement or removal.
 */
#include "layoria/ui/graphics/IconRegistry.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>

namespace layoria {

namespace {

constexpr unsigned char kPNGSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Borrows the string, which must outlive the decoding; in AddIcon it does, as cairo reads the
// stream before returning.
struct ReadCursor {
  const std::string* fBytes;
  size_t fOffset = 0;
};

cairo_status_t ReadFromString(void* closure, unsigned char* data, unsigned int length) {
  auto* cursor = static_cast<ReadCursor*>(closure);
  // cairo expects exactly the length it asks for, so a short rest is an error: 4 bytes wanted at
  // offset 8 of 10 copies nothing.
  if (cursor->fOffset + length > cursor->fBytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, cursor->fBytes->data() + cursor->fOffset, length);
  cursor->fOffset += length;
  return CAIRO_STATUS_SUCCESS;
}

std::string Hex(uint32 value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

}  // namespace

void IconRegistry::SurfaceRelease::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

IconRegistry& IconRegistry::Get() {
  static IconRegistry registry;
  return registry;
}

std::string IconRegistry::MissingIconMessage(PluginID plugin, RsrcID iconID) {
  return "Icon " + std::to_string(iconID) + " of plug-in " + Hex(plugin) + " is missing";
}

bool IconRegistry::AddIcon(PluginID plugin, RsrcID iconID, const std::string& pngBytes, std::string* error) {
  const std::string what = "icon " + std::to_string(iconID) + " of plug-in " + Hex(plugin);
  // The size is tested first, so that memcmp does not read past a shorter string.
  if (pngBytes.size() < sizeof kPNGSignature || std::memcmp(pngBytes.data(), kPNGSignature, sizeof kPNGSignature) != 0) {
    if (error) *error = what + ": not a PNG picture (bad signature)";
    return false;
  }
  ReadCursor cursor{&pngBytes};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadFromString, &cursor);
  // cairo reports failure through the status of the surface, not by a null pointer, and even a
  // failed surface is handed back with destroy.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    if (error) *error = what + ": the PNG picture cannot be decoded (" +
                        cairo_status_to_string(cairo_surface_status(surface)) + ")";
    cairo_surface_destroy(surface);
    return false;
  }
  std::lock_guard lock(fMutex);
  // Assigning over an existing entry releases the earlier surface.
  fIcons[{plugin, iconID}] = SurfacePtr(surface);
  return true;
}

bool IconRegistry::HasIcon(PluginID plugin, RsrcID iconID) const { return FindSurface(plugin, iconID) != nullptr; }

bool IconRegistry::GetIconSize(PluginID plugin, RsrcID iconID, int32& width, int32& height) const {
  cairo_surface_t* surface = FindSurface(plugin, iconID);
  width = surface ? cairo_image_surface_get_width(surface) : 0;
  height = surface ? cairo_image_surface_get_height(surface) : 0;
  return surface != nullptr;
}

cairo_surface_t* IconRegistry::FindSurface(PluginID plugin, RsrcID iconID) const {
  std::lock_guard lock(fMutex);
  auto it = fIcons.find({plugin, iconID});
  return it == fIcons.end() ? nullptr : it->second.get();
}

void IconRegistry::RemovePlugin(PluginID plugin) {
  std::lock_guard lock(fMutex);
  std::erase_if(fIcons, [plugin](const auto& entry) { return entry.first.first == plugin; });
}

void IconRegistry::Clear() {
  std::lock_guard lock(fMutex);
  fIcons.clear();
}

}  // namespace layoria
