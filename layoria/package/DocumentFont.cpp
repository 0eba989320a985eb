/*
 * Answers questions about one recorded font by looking it up afresh on each call. The getters go
 * through Resolve, which needs the running PackageSession for its font manager and the open
 * document's model for the fonts folder. Resolve gives back two things: the manager's answer and,
 * when a matching face is listed, that face with its own family and style. Without a face, the
 * family and display names fall back to the recorded words; without an available font, status and
 * technology answer missing and unknown.
 */
#include "layoria/package/DocumentFont.h"

#include <filesystem>
#include <string>

#include "host/core/UIDRef.h"
#include "host/package/PackageFontRecord.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/PackageGatherer.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/PackageSession.h"

namespace layoria::package {

DocumentFont::Face DocumentFont::Resolve() const {
  Face face;
  // Set before the early return, so that the result names the font asked for even when no session
  // or open document can resolve it.
  face.fResolved.font = fFont;
  PackageSession* session = PackageSession::Current();
  doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
  const doc::Document* model = workspace ? workspace->GetModel(::GetDataBase(this)) : nullptr;
  if (!session || !model) return face;
  const std::filesystem::path folder = model->file.empty() ? std::filesystem::path() : model->DocumentFontsFolder();
  doc::FontManager& fonts = session->Fonts();
  face.fResolved = fonts.Resolve(fFont, folder);
  if (!face.fResolved.IsAvailable()) return face;
  // Declared outside the branch because faces may point to it until the loop ends. The match is
  // copied into the result, which therefore does not depend on this list.
  std::vector<doc::FontFace> local;
  const std::vector<doc::FontFace>* faces = &fonts.MachineFaces();
  if (face.fResolved.status == doc::FontStatus::DocumentInstalled) {
    local = fonts.FolderFaces(folder);
    faces = &local;
  }
  // File and index must both agree, since one font file, such as a TrueType collection, can hold
  // several faces.
  for (const doc::FontFace& candidate : *faces)
    if (candidate.file == face.fResolved.file && candidate.faceIndex == face.fResolved.faceIndex) {
      face.fFace = candidate;
      break;
    }
  return face;
}

WideString DocumentFont::GetFamilyName() const {
  const Face face = Resolve();
  return WideString(face.fFace.family.empty() ? fFont.family : face.fFace.family);
}

WideString DocumentFont::GetFullName() const { return WideString(Resolve().fResolved.fullName); }

WideString DocumentFont::GetPostScriptName() const { return WideString(Resolve().fResolved.postScriptName); }

int32 DocumentFont::GetFontStatus() const {
  return Resolve().fResolved.IsAvailable() ? PackageFontRecord::kOK : PackageFontRecord::kMissing;
}

int32 DocumentFont::GetTechnology() const {
  const Face face = Resolve();
  return face.fResolved.IsAvailable() ? PackageGatherer::TechnologyCode(face.fResolved.technology)
                                      : PackageFontRecord::kUnknown;
}

bool DocumentFont::IsDocumentInstalled() const {
  return Resolve().fResolved.status == doc::FontStatus::DocumentInstalled;
}

LYFile DocumentFont::GetFontFile() const {
  const Face face = Resolve();
  return face.fResolved.file.empty() ? LYFile() : LYFile(face.fResolved.file);
}

// A style passed in wins over the recorded one, and the face's own spelling replaces either when
// SameStyle accepts the pair. For family Minion, an empty argument and a recorded Bold give
// "Minion Bold"; with no style at all the family stands alone, without a trailing space.
WideString DocumentFont::BuildDisplayName(const WideString& style) const {
  const Face face = Resolve();
  const std::string family = face.fFace.family.empty() ? fFont.family : face.fFace.family;
  std::string shown = style.empty() ? fFont.style : style.GetUTF8String();
  if (!face.fFace.style.empty() && doc::FontManager::SameStyle(shown, face.fFace.style)) shown = face.fFace.style;
  return WideString(shown.empty() ? family : family + " " + shown);
}

LAYORIA_REGISTER_IMPL(DocumentFont, kDocumentFontImpl);

}  // namespace layoria::package
