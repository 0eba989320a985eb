// What the engine asks the document model about fonts and images unless a
// host (or a test) tells it otherwise: fonts through the font manager
// (installed or in the document's "Document Fonts" folder), image facts
// through the link resolver (the file's own, else those the link recorded).
#pragma once

#include "layoria/core/LayoriaAPI.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight::EngineDefaults {
PreflightEngine::FontAvailability FontAvailability();
PreflightEngine::ImageFactsSource ImageFacts();
LAYORIA_API PreflightEngine::FontDetailsSource FontDetails();
LAYORIA_API PreflightEngine::GlyphCoverage GlyphCoverage();
}  // namespace layoria::preflight::EngineDefaults
