// Scripts of UI driver steps, one step per line (the format of `layoria run`,
// described in docs/views.md). A script is read whole and checked before
// any step runs; running stops at the first step that fails, with its line
// and what was found instead.
//
//   auto script = UIScript::Load("dialog.lyscript", &error);
//   if (script && !script->Run(context, &error)) ...   // "dialog.lyscript:7: expect 14 state selected: ..."
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/core/ZmTypes.h"
#include "host/ui/IUIDriver.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

struct UIScriptContext {
  PluginID fPlugin = 0;     // whose views "open" makes unless the step names one
  std::string fBaseFolder;  // relative picture paths are taken from here
};

class LAYORIA_API UIScript final : public UIInputSource {
public:
  struct Step {
    int32 fLine = 0;
    std::string fText;                // the line as written, without its comment
    std::vector<std::string> fWords;  // quoted texts unquoted
  };

  // Far beyond any script a person writes or a test generates.
  static constexpr std::size_t kMaxBytes = 4u * 1024u * 1024u;

  static std::optional<UIScript> Parse(const std::string& text, const std::string& origin, std::string* error);
  static std::optional<UIScript> Load(const std::string& path, std::string* error);

  // Runs the steps through the UI driver; false with |error| on the first
  // failure. |stepsRun| tells how many passed.
  bool Run(const UIScriptContext& context, std::string* error, int32* stepsRun = nullptr);

  // The driver's input source while the script runs (modal loops take their
  // steps from here).
  bool RunNextStep() override;

  const std::vector<Step>& GetSteps() const { return fSteps; }

  UIScript(const UIScript& other) : fOrigin(other.fOrigin), fSteps(other.fSteps) {}
  UIScript(UIScript&&) = default;

private:
  UIScript() = default;
  bool Execute(const Step& step);
  bool Fail(const Step& step, const std::string& what);

  std::string fOrigin;
  std::vector<Step> fSteps;
  // While running.
  const UIScriptContext* fContext = nullptr;
  IUIDriver* fDriver = nullptr;
  std::size_t fNext = 0;
  std::string fFailure;
  int32 fPassed = 0;
  std::map<std::string, WidgetID> fNames;
};

}  // namespace layoria
