#include "layoria/preflight/EngineDefaults.h"

#include "layoria/doc/FontManager.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/doc/model/Document.h"

namespace layoria::preflight::EngineDefaults {

PreflightEngine::FontAvailability FontAvailability() {
  // One font manager for the engine's life: it reads the machine's fonts once.
  auto fonts = std::make_shared<doc::FontManager>();
  return [fonts](const doc::FontRef& font, const doc::Document& document) {
    const std::filesystem::path folder = document.file.empty() ? std::filesystem::path() : document.DocumentFontsFolder();
    return fonts->Resolve(font, folder).IsAvailable();
  };
}

PreflightEngine::ImageFactsSource ImageFacts() {
  return [](const doc::Link& link, const std::filesystem::path& documentFolder, doc::ImageFacts* facts) {
    const doc::LinkState state = doc::LinkResolver::Resolve(link, documentFolder);
    if (!state.image) return false;
    *facts = *state.image;
    return true;
  };
}

}  // namespace layoria::preflight::EngineDefaults
