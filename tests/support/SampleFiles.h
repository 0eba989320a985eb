// The files of samples/: how each is made, so that they can be made again
// (build/bin/make_samples) and the tests can tell that they are current.
//
//   samples/clean.lydoc                   no rule finds anything in it
//   samples/all-rules/all-rules.lydoc     every native rule finds something
//   samples/all-rules/Links/...           its placed images (small)
//   samples/all-rules/Document Fonts/...  its font: "Padlock Sans", whose
//                                         licence forbids embedding and which
//                                         has glyphs for ASCII only
//   samples/package/package.lydoc        every count of the package engine's
//                                         sections, with its links and fonts
//   samples/book/book.lybook              a book of two chapters
//   samples/book/chapter-1.lydoc, chapter-2.lydoc
//   samples/all-rules.lyprofile           every rule on, at its defaults
#pragma once

#include <filesystem>
#include <string>

#include "layoria/doc/model/Book.h"
#include "layoria/doc/model/Document.h"
#include "layoria/preflight/ProfileJson.h"

namespace testsupport::samples {

std::filesystem::path SamplesFolder();

// A TrueType font of two glyphs (.notdef and a box that every printable
// ASCII character maps to) with the given names and OS/2 embedding bits.
std::string TinyTrueTypeFont(const std::string& family, const std::string& style, uint16_t fsType);

// Writes every sample file below |folder| (images, font, documents, book,
// profile). Throws std::runtime_error (or DocumentFileError) naming the file.
void WriteSamples(const std::filesystem::path& folder);

// The profile of samples/all-rules.lyprofile.
layoria::preflight::ProfileData AllRulesProfile();

}  // namespace testsupport::samples
