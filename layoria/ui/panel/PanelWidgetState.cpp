/*
 * Carries the data of plug-in implementations on panel widgets from one run to the next through a
 * JSON file. Restore reads the file, streams each stored part into the matching widget and
 * installs NoteDirty, which from then on records the persistent parts that change. Store streams
 * out the recorded parts, merges them into a fresh reading of the file and writes it back. Both
 * share the run's Panels registry, and Store does nothing for a panel whose folder Restore has not
 * recorded there.
 */
#include "layoria/ui/panel/PanelWidgetState.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/core/MemoryStream.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "layoria/core/Application.h"
#include "layoria/core/Boss.h"
#include "layoria/core/JsonText.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/RunContext.h"
#include "layoria/core/StateFolder.h"
#include "layoria/core/UnstoredDirty.h"

namespace layoria {

namespace PanelWidgetState {
namespace {

constexpr const char* kFileName = "panels.json";
constexpr const char* kFormat = "layoria-panel-state";

// What the panels of one run changed, and where each was restored from.
class Panels final : public RunRegistry {
public:
  std::map<const Boss*, std::set<ImplementationID>> fDirty;  // compared only, never followed
  // Store writes to the folder recorded here, so a panel's data returns to the place it was read
  // from.
  std::map<WidgetID, std::string> fFolders;
};
LAYORIA_RUN_REGISTRY(Panels, RunRank::kUserInterface);

Panels* State() { return RunContext::Find<Panels>(); }

// Records the persistent part of whatever boss reports a change, on a panel or not. Store later
// picks out the bosses it meets in the panel's tree.
void NoteDirty(const IZmUnknown* boss, const IZmUnknown* impl) {
  Panels* state = State();
  const Boss* owner = Boss::From(boss);
  const Boss::Part* part = owner ? owner->FindPart(impl) : nullptr;
  if (state && part && part->fPersist) state->fDirty[owner].insert(part->fImplementation);
}

// Upper-case digits without padding: 255 becomes "0xFF". The longest result has 10 characters, so
// the buffer is large enough.
std::string Hex(uint32 id) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", id);
  return text;
}

// Two lower-case digits for each byte, the high half first: 31 becomes "1f".
std::string ToHex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (uint8_t b : bytes) {
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

// Accepts just what ToHex writes: an even number of lower-case digits, so "1f" gives 31 and "1F"
// is refused. Empty text is valid and gives no bytes. After a failure |bytes| may hold the part
// already read, so the caller must drop it.
bool FromHex(const std::string& text, std::vector<uint8_t>* bytes) {
  if (text.size() % 2) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes->push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return true;
}

// Base 0 takes the prefix into account: "0x10" and "16" both give 16. |ok| is only ever set to
// false, so one flag can cover several calls and be tested once at the end.
uint32 ParseID(const nlohmann::json& value, bool* ok) {
  if (!value.is_string()) {
    *ok = false;
    return 0;
  }
  try {
    return static_cast<uint32>(std::stoul(value.get<std::string>(), nullptr, 0));
  } catch (...) {
    *ok = false;
    return 0;
  }
}

// Every panel's stored parts, the whole file checked before any is used.
// Nothing when the file is there but could not be read and could not be
// moved aside either: it must not be written over then.
std::optional<StoredPanels> ReadFile(const std::string& path) {
  std::string bytes, error;
  bool missing = false;
  if (!StateFolder::ReadFile(path, &bytes, &error, &missing, kMaxFileBytes)) {
    // No file yet is the normal first run: an empty result, which Store may fill and write.
    if (missing) return StoredPanels();
    std::error_code ec;
    // Something other than a regular file at this path, such as a folder, is left where it is and
    // not moved aside. The empty optional keeps Store from writing there.
    if (!std::filesystem::is_regular_file(path, ec)) {
      Application::TellUser(error + "; the panels start from their resources", false);
      return std::nullopt;
    }
  } else if (StoredPanels panels; Parse(bytes, &panels, &error)) {
    return panels;
  } else {
    error = path + ": " + error;
  }
  // Kept for the user, and not overwritten by the next store.
  std::string moveError;
  const std::string aside = StateFolder::SetAside(path, &moveError);
  Application::TellUser(error + "; the panels start from their resources (" +
                            (aside.empty() ? "could not be kept: " + moveError : "moved aside to " + aside) + ")",
                        false);
  if (aside.empty()) return std::nullopt;
  return StoredPanels();
}

bool WriteFile(const std::string& path, const StoredPanels& panels) {
  const std::string text = Serialize(panels);
  if (text.size() > kMaxFileBytes) {
    Application::TellUser(path + ": the panels' state would be larger than " + std::to_string(kMaxFileBytes) +
                              " bytes; what the panels changed is not kept",
                          true);
    return false;
  }
  std::string error;
  if (!StateFolder::WriteFileAtomically(path, text, &error)) {
    Application::TellUser(error + "; what the panels changed is not kept", true);
    return false;
  }
  return true;
}

// A panel keeps the settings of its plug-in's own implementations (a
// preferences object on a widget). The host's widget data (texts, states,
// lists) holds what the panel's code shows, which it shows anew every run:
// none of it is kept.
bool IsKept(ImplementationID implementation) {
  // Without an object model the owner cannot be told, so nothing is kept.
  const ObjectModel* model = ObjectModel::Current();
  return model && model->GetOwnerOfImplementation(implementation) != kLayoriaHostPluginID;
}

// Calls |visit| for the panel and every widget below it that has a widget ID
// no other widget of the tree has.
template <class Visit>
void ForEachWidget(IControlView* panel, Visit&& visit) {
  // Whether an ID is unique is known only after the whole tree has been walked, so the views are
  // gathered first and visited afterwards, in ascending ID order. If two widgets share an ID,
  // neither is visited, because stored data could not tell them apart. |panel| must not be null.
  std::map<WidgetID, std::vector<IControlView*>> byID;
  std::vector<IControlView*> pending{panel};
  while (!pending.empty()) {
    IControlView* view = pending.back();
    pending.pop_back();
    if (view->GetWidgetID() != kInvalidWidgetID) byID[view->GetWidgetID()].push_back(view);
    InterfacePtr<IPanelControlData> children(view, IID_IPANELCONTROLDATA);
    // Children are pushed last to first, so that the stack hands them out in their own order.
    for (int32 i = children ? children->Length() - 1 : -1; i >= 0; --i)
      if (IControlView* child = children->GetWidget(i)) pending.push_back(child);
  }
  for (const auto& [id, views] : byID)
    if (views.size() == 1) visit(id, views.front());
}

}  // namespace

bool Parse(const std::string& text, StoredPanels* panels, std::string* error) {
  panels->clear();
  std::string where = "/";
  // |where| follows the element being read, for example "/panels/0x12/3", so that the handler
  // below can name the place. Missing members and wrong types throw as well and end up there,
  // where everything read so far is dropped.
  try {
    nlohmann::json file;
    JsonText::Error syntax;
    if (!JsonText::Parse(text, &file, &syntax)) {
      *error = "line " + std::to_string(syntax.line) + ", column " + std::to_string(syntax.column) + ": " +
               syntax.reason;
      return false;
    }
    where = "/format";
    if (!file.is_object() || !file.contains("format") || file["format"] != kFormat || !file.contains("version") ||
        file["version"] != 1)
      throw std::runtime_error("not a panel state file");
    where = "/panels";
    if (!file.at("panels").is_object()) throw std::runtime_error("expected an object");
    for (const auto& [panelName, parts] : file.at("panels").items()) {
      where = "/panels/" + JsonText::PathSegment(panelName);
      bool ok = true;
      const WidgetID panelID = ParseID(nlohmann::json(panelName), &ok);
      if (!ok || !parts.is_array()) throw std::runtime_error("a panel ID or list of parts that cannot be read");
      // The entry is made even for an empty list of parts. Two spellings of one ID, such as "0x10"
      // and "16", share an entry, and a later part with the same key replaces the earlier one.
      PanelParts& stored = (*panels)[panelID];
      for (std::size_t i = 0; i < parts.size(); ++i) {
        where += "/" + std::to_string(i);
        const nlohmann::json& part = parts[i];
        if (!part.is_object()) throw std::runtime_error("expected an object");
        const WidgetID widget = ParseID(part.at("widget"), &ok);
        const ImplementationID impl = ParseID(part.at("implementation"), &ok);
        std::vector<uint8_t> data;
        if (!ok || !part.at("data").is_string() || !FromHex(part.at("data").get<std::string>(), &data))
          throw std::runtime_error("a widget ID, implementation ID or data that cannot be read");
        stored[{widget, impl}] = std::move(data);
        where.resize(where.rfind('/'));
      }
    }
  } catch (const std::exception& e) {
    panels->clear();
    *error = where + ": " + e.what();
    return false;
  }
  return true;
}

// Writes the form that Parse reads. Maps keep their keys sorted, so equal states give equal text.
// The panels are ordered by their names as text, with "0x10" before "0x9".
std::string Serialize(const StoredPanels& panels) {
  nlohmann::json file = {{"format", kFormat}, {"version", 1}, {"panels", nlohmann::json::object()}};
  for (const auto& [panelID, parts] : panels) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, data] : parts)
      list.push_back({{"widget", Hex(key.first)}, {"implementation", Hex(key.second)}, {"data", ToHex(data)}});
    file["panels"][Hex(panelID)] = list;
  }
  return file.dump(1) + "\n";
}

void Restore(WidgetID panelWidgetID, IControlView* panel, const std::string& stateFolder) {
  // The listener is installed before the checks, so changes are noted even when there is no folder
  // to restore from.
  UnstoredDirty::SetListener(&NoteDirty);
  Panels* state = State();
  if (!panel || stateFolder.empty() || !state) return;
  const std::string path = StateFolder(stateFolder).PathOf(kFileName);
  // Recorded before the file is read, so a panel with nothing stored yet can still be written by
  // Store.
  state->fFolders[panelWidgetID] = stateFolder;
  const std::optional<StoredPanels> panels = ReadFile(path);
  if (!panels) return;
  auto stored = panels->find(panelWidgetID);
  if (stored == panels->end()) return;
  ForEachWidget(panel, [&](WidgetID id, IControlView* view) {
    const Boss* boss = Boss::From(view);
    if (!boss) return;
    for (const Boss::Part& part : boss->GetParts()) {
      auto data = stored->second.find({id, part.fImplementation});
      // A part without stored data keeps what its resource gave it. Stored data whose widget or
      // implementation is not found here is simply not used.
      if (!part.fPersist || !part.fObject || !IsKept(part.fImplementation) || data == stored->second.end()) continue;
      MemoryStream stream(data->second);
      part.fPersist(part.fObject, &stream, part.fImplementation);
      // The data must be used up exactly: if 12 bytes were stored and the implementation reads 8,
      // the 4 left over are reported. The loop then goes on with the other parts.
      if (stream.HasError() || stream.GetRemaining() != 0)
        ZmAssertFail(path + ": the stored data of implementation " + Hex(part.fImplementation) + " of widget " +
                     Hex(id) + " does not fit it");
    }
  });
  // What was just streamed in is not a change.
  ForEachWidget(panel, [&](WidgetID, IControlView* view) { state->fDirty.erase(Boss::From(view)); });
}

void Store(WidgetID panelWidgetID, IControlView* panel) {
  Panels* state = State();
  if (!panel || !state) return;
  auto folder = state->fFolders.find(panelWidgetID);
  if (folder == state->fFolders.end()) return;
  PanelParts changed;
  ForEachWidget(panel, [&](WidgetID id, IControlView* view) {
    const Boss* boss = Boss::From(view);
    auto dirty = boss ? state->fDirty.find(boss) : state->fDirty.end();
    // A widget with no noted change is skipped, and what the file already holds for it stays.
    if (dirty == state->fDirty.end()) return;
    for (const Boss::Part& part : boss->GetParts()) {
      if (!part.fPersist || !part.fObject || !IsKept(part.fImplementation) || !dirty->second.count(part.fImplementation))
        continue;
      MemoryStream stream;
      // The same function that read the data in Restore now writes it, this time into an empty
      // stream.
      part.fPersist(part.fObject, &stream, part.fImplementation);
      changed[{id, part.fImplementation}] = stream.TakeBuffer();
    }
    // The changes are taken over into |changed|, so a second Store without new changes finds
    // nothing to do.
    state->fDirty.erase(dirty);
  });
  // With no changes the file is neither read nor written.
  if (changed.empty()) return;
  const std::string path = StateFolder(folder->second).PathOf(kFileName);
  // The file is read again because other panels may have been stored since Restore. The manager
  // stores its panels one after another into the same file, and a copy from earlier would undo
  // their entries.
  std::optional<StoredPanels> panels = ReadFile(path);
  if (!panels) {
    Application::TellUser(path + ": cannot be read, so it is not written over; what the panels changed is not kept",
                          true);
    return;
  }
  // The index operator makes the panel's entry if the file has none. Parts that are no longer kept
  // are dropped. The changed ones then replace their old data: with A and B stored and only B
  // changed, A stays as it was.
  std::erase_if((*panels)[panelWidgetID], [](const auto& stored) { return !IsKept(stored.first.second); });
  for (auto& [key, data] : changed) (*panels)[panelWidgetID][key] = std::move(data);
  WriteFile(path, *panels);
}

}  // namespace PanelWidgetState

}  // namespace layoria
