/*
 * Builds the callables that answer the engine's questions about fonts and images. The three font
 * answers capture one shared font manager, so a font resolved through one can be handed to the
 * glyph check of another; the image answer holds no state and asks the link resolver on each call.
 */
#include "layoria/preflight/EngineDefaults.h"

#include "layoria/doc/FontManager.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/doc/model/Document.h"

namespace layoria::preflight::EngineDefaults {

namespace {
// One font manager for the font answers of an engine's life: it reads the
// machine's fonts once. The answers hold it; it goes with the last of them.
std::shared_ptr<doc::FontManager> SharedFonts() {
  // Weak, so that this static does not keep the manager alive: after the last answer is destroyed,
  // lock() gives null and the next call builds a new one.
  static std::weak_ptr<doc::FontManager> shared;
  std::shared_ptr<doc::FontManager> fonts = shared.lock();
  if (!fonts) {
    fonts = std::make_shared<doc::FontManager>();
    shared = fonts;
  }
  return fonts;
}

std::filesystem::path FontsFolderOf(const doc::Document& document) {
  // A document without a file has no folder beside it, so its fonts are resolved with an empty
  // path.
  return document.file.empty() ? std::filesystem::path() : document.DocumentFontsFolder();
}
}  // namespace

PreflightEngine::FontAvailability FontAvailability() {
  auto fonts = SharedFonts();
  return [fonts](const doc::FontRef& font, const doc::Document& document) {
    return fonts->Resolve(font, FontsFolderOf(document)).IsAvailable();
  };
}

PreflightEngine::ImageFactsSource ImageFacts() {
  return [](const doc::Link& link, const std::filesystem::path& documentFolder, doc::ImageFacts* facts) {
    const doc::LinkState state = doc::LinkResolver::Resolve(link, documentFolder);
    // Without an image |facts| stays untouched, so callers must test the result first.
    if (!state.image) return false;
    *facts = *state.image;
    return true;
  };
}

PreflightEngine::FontDetailsSource FontDetails() {
  auto fonts = SharedFonts();
  return [fonts](const doc::FontRef& font, const doc::Document& document) {
    return fonts->Resolve(font, FontsFolderOf(document));
  };
}

PreflightEngine::GlyphCoverage GlyphCoverage() {
  auto fonts = SharedFonts();
  return [fonts](const doc::ResolvedFont& font, std::string_view utf8) { return fonts->MissingGlyphs(font, utf8); };
}

}  // namespace layoria::preflight::EngineDefaults
