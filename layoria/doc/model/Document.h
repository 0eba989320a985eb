// A Layoria document as it is in memory: everything its file holds, plus its
// name, its file and whether it has unsaved changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Color.h"
#include "layoria/doc/model/Condition.h"
#include "layoria/doc/model/DocumentSettings.h"
#include "layoria/doc/model/Frame.h"
#include "layoria/doc/model/Layer.h"
#include "layoria/doc/model/Page.h"
#include "layoria/doc/model/PrintSettings.h"
#include "layoria/doc/model/UserDictionary.h"

namespace layoria::doc {

// A plug-in whose data the document carries.
struct PluginData {
  std::uint32_t id = 0;
  std::string name;
  bool operator==(const PluginData&) const = default;
};

// Where a frame sits: on a page, or on a master (pageIndex -1).
struct FramePlace {
  int pageIndex = -1;
  int masterIndex = -1;
  int frameIndex = -1;
  bool OnMaster() const { return pageIndex < 0; }
};

enum class PageSide { Single, Left, Right };

struct LAYORIA_API Document {
  std::string name;             // shown name: the file name, or "Untitled-1" before the first save
  std::filesystem::path file;   // empty until saved
  bool modified = false;        // unsaved changes

  DocumentSettings settings;
  std::vector<Section> sections;       // at least one; the first starts at page 0
  std::vector<Spread> spreads;         // every spread holds at least one page
  std::vector<Layer> layers;           // at least one; frames name theirs
  std::vector<Swatch> swatches;        // the built-in swatches first
  std::vector<Ink> inks;               // process inks, then one ink per spot swatch
  std::vector<Condition> conditions;
  std::vector<MasterPage> masters;
  std::vector<Page> pages;             // at least one
  std::vector<UserDictionary> dictionaries;
  std::vector<PluginData> plugins;
  PrintSettings print;
  // Embedded preflight profiles and the document's preflight options, kept
  // as the preflight engine wrote them. Null options: none stored.
  nlohmann::json preflightProfiles = nlohmann::json::array();
  nlohmann::json preflightOptions;

  bool operator==(const Document&) const = default;

  // One letter-sized page, one layer, one section, the built-in swatches and
  // the process inks.
  static Document NewDefault(std::string name = "Untitled-1");

  std::filesystem::path Folder() const { return file.parent_path(); }
  // The fonts that travel with the document: "Document Fonts" beside it.
  std::filesystem::path DocumentFontsFolder() const { return Folder() / "Document Fonts"; }

  const Layer* FindLayer(std::string_view name) const;
  const Swatch* FindSwatch(std::string_view name) const;
  const Ink* FindInk(std::string_view name) const;
  const Condition* FindCondition(std::string_view name) const;
  const MasterPage* FindMaster(std::string_view name) const;
  const MasterPage* MasterOf(const Page& page) const;

  const Frame* FindFrame(std::uint32_t id, FramePlace* place = nullptr) const;
  Frame* FindFrame(std::uint32_t id, FramePlace* place = nullptr);
  // Master frames first (in master order), then the frames of every page.
  void ForEachFrame(const std::function<void(const Frame&, const FramePlace&)>& visit) const;

  // A text thread: the frames a story runs through, starting at its first.
  std::vector<const Frame*> ThreadOf(std::uint32_t frameId) const;
  const Frame* ThreadPrevious(std::uint32_t frameId) const;

  // Left or right page with facing pages (the first page is a right-hand
  // page); Single without.
  PageSide SideOf(int pageIndex) const;
  // The page rectangle, and the page grown by the bleed or by the slug (both
  // measured from the trim edge), in page coordinates.
  Rect TrimBox(int pageIndex) const;
  Rect BleedBox(int pageIndex) const;
  Rect SlugBox(int pageIndex) const;

  // Not hidden and on a visible layer.
  bool IsFrameVisible(const Frame& frame) const;
  // Not nonprinting and on a printable layer.
  bool IsFramePrintable(const Frame& frame) const;

  // The ink whose plate an ink prints on: follows aliases to the end.
  const Ink* PlateOf(const Ink& ink) const;
};

}  // namespace layoria::doc
