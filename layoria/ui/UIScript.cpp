/*
 * Plays a text script of user actions and expectations against the UI driver. Parse splits the
 * text into lines and words and checks the form of each step, so a misspelt script is refused
 * before its first action. Run then makes the script the driver's input source and executes the
 * steps in order until one fails or none is left. Execute reads numbers, points and keys without
 * testing them again, so it depends on the checks made by Parse. Host and layout steps have their
 * own checkers and runners, which both phases ask before the steps handled here.
 */
#include "layoria/ui/UIScript.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/core/LocaleSetting.h"
#include "host/ui/IControlView.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "layoria/core/StateFolder.h"
#include "layoria/ui/UIDriver.h"
#include "layoria/ui/UIScriptHostSteps.h"
#include "layoria/ui/UIScriptLayoutSteps.h"
#include "layoria/ui/ViewFactory.h"
#include "layoria/ui/dialog/DialogMgr.h"
#include "layoria/ui/WindowList.h"

namespace layoria {

namespace {
// Thrown by the checks of a single line and caught in Parse, which puts the origin and the line
// number before the text.
struct ParseFailure {
  std::string fText;
};

// Base 0 lets the prefix choose the base: "16" and "0x10" both give 16, while "010" is octal and
// gives 8. The whole word must be used up, so "12a" is refused (2 of 3 characters), and so is a
// value below 0 or above 32 bits.
std::optional<uint32> ParseNumber(const std::string& word) {
  if (word.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    const long long n = std::stoll(word, &used, 0);
    if (used != word.size() || n < 0 || n > 0xFFFFFFFFll) return std::nullopt;
    return static_cast<uint32>(n);
  } catch (...) {
    return std::nullopt;
  }
}

// Base 10 only, unlike ParseNumber: "010" gives 10 here. An empty word or a number too large for
// an int makes stoi throw, which also ends as no value.
std::optional<int32> ParseSigned(const std::string& word) {
  std::size_t used = 0;
  try {
    const int n = std::stoi(word, &used, 10);
    if (used != word.size()) return std::nullopt;
    return n;
  } catch (...) {
    return std::nullopt;
  }
}

// A finite number, the whole word.
std::optional<double> ParseReal(const std::string& word) {
  // stod would skip leading blanks, so they are refused first. It also accepts "inf" and "nan",
  // which the isfinite test below turns away.
  if (word.empty() || std::isspace(static_cast<unsigned char>(word[0]))) return std::nullopt;
  try {
    std::size_t used = 0;
    const double v = std::stod(word, &used);
    if (used != word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// "@12,30.5" gives (12, 30.5): the comma is at 3, so x is the 2 characters after the "@" and y is
// all that follows the comma. Four characters are the least a point can have, as in "@1,2". A
// second comma falls into y and makes it fail.
std::optional<ZmPoint> ParsePoint(const std::string& word) {
  if (word.size() < 4 || word[0] != '@') return std::nullopt;
  const auto comma = word.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const auto x = ParseReal(word.substr(1, comma - 1)), y = ParseReal(word.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return ZmPoint(*x, *y);
}

std::optional<EventModifiers> ParseModifier(const std::string& name) {
  if (name == "shift") return kShiftModifier;
  if (name == "ctrl" || name == "control") return kControlModifier;
  if (name == "alt") return kAltModifier;
  return std::nullopt;
}

// One keystroke as PressKey takes it. fChar is filled only together with kVirtualCharKey; named
// keys and keypad digits leave it 0.
struct KeySpec {
  VirtualKey fKey = kVirtualNullKey;
  UTF32TextChar fChar = 0;
  EventModifiers fModifiers = kNoModifiers;
};

// Takes modifiers off the front until the key itself is left, then tries the named keys, the
// keypad digits and last a single character. "ctrl++" loses "ctrl+" and leaves "+", whose size of
// 1 ends the loop. "ctrl+" leaves nothing and is refused, since an empty text does not have
// exactly one character.
std::optional<KeySpec> ParseKey(const std::string& word) {
  KeySpec spec;
  std::string rest = word;
  // Modifiers before the key: "shift+Tab", "ctrl+a"; a lone "+" is the key.
  for (std::size_t plus; rest.size() > 1 && (plus = rest.find('+')) != std::string::npos && plus > 0;) {
    auto modifier = ParseModifier(rest.substr(0, plus));
    if (!modifier) return std::nullopt;
    spec.fModifiers |= *modifier;
    rest = rest.substr(plus + 1);
  }
  static const std::map<std::string, VirtualKey> kNames{
      {"Return", kVirtualReturnKey},       {"Enter", kVirtualEnterKey},      {"Tab", kVirtualTabKey},
      {"Escape", kVirtualEscapeKey},       {"Up", kVirtualUpArrowKey},       {"Down", kVirtualDownArrowKey},
      {"Left", kVirtualLeftArrowKey},      {"Right", kVirtualRightArrowKey}, {"PageUp", kVirtualPageUpKey},
      {"PageDown", kVirtualPageDownKey},   {"Home", kVirtualHomeKey},        {"End", kVirtualEndKey},
      {"Backspace", kVirtualBackspaceKey}, {"Delete", kVirtualDeleteKey}};
  if (auto it = kNames.find(rest); it != kNames.end()) {
    spec.fKey = it->second;
    return spec;
  }
  // "Keypad7" gives kVirtualNumpad0Key + 7; this counts on the ten keypad codes following each
  // other.
  if (rest.size() == 7 && rest.compare(0, 6, "Keypad") == 0 && rest[6] >= '0' && rest[6] <= '9') {
    spec.fKey = static_cast<VirtualKey>(kVirtualNumpad0Key + (rest[6] - '0'));
    return spec;
  }
  // A blank can be written as Space or as a quoted " ". Any other word of more than one character
  // is an unknown key.
  const WideString text(rest == "Space" ? std::string(" ") : rest);
  if (text.CharCount() != 1) return std::nullopt;
  spec.fKey = kVirtualCharKey;
  spec.fChar = text[0];
  return spec;
}

// Words of a line: blanks separate them, "..." quotes (with \" and \\),
// '#' outside quotes starts a comment.
std::vector<std::string> SplitWords(const std::string& line, std::string* withoutComment) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  std::size_t end = line.size();
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // A backslash is special only before a quote or another backslash; elsewhere it stays in the
      // text, so "C:\temp" needs no doubling.
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    // Only a '#' where a word could begin starts a comment; in a#b it is part of the word.
    if (c == '#' && !inWord) {
      end = i;
      break;
    }
    // inWord is set along with quoted so that "" still counts as a word, though an empty one. It
    // stays set after the closing quote, so text that follows without a blank joins the same word:
    // "a b"c is the one word a bc.
    if (c == '"' && !inWord) {
      quoted = inWord = true;
      continue;
    }
    // The carriage return counts as a blank because getline leaves it at the end of lines that
    // close with CR LF.
    if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    word += c;
    inWord = true;
  }
  if (quoted) throw ParseFailure{"a quoted text is not closed"};
  if (inWord) words.push_back(word);
  // The step's text without comment and outer blanks is what failure messages quote.
  std::string text = line.substr(0, end);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.pop_back();
  const std::size_t start = text.find_first_not_of(" \t");
  *withoutComment = start == std::string::npos ? std::string() : text.substr(start);
  return words;
}

// Throwing lets the nested lambdas of CheckStep end the check of the line at the first thing that
// is wrong.
void Expect(bool ok, const std::string& what) {
  if (!ok) throw ParseFailure{what};
}

// Checks one step's form; |names| are the names given so far.
void CheckStep(const std::vector<std::string>& w, std::map<std::string, WidgetID>& names) {
  // Execute dereferences the parsed values without a test, so a form accepted here must be one it
  // can carry out; change the two together. The caller passes at least one word.
  const std::string& verb = w[0];
  const std::size_t n = w.size();
  auto widget = [&](const std::string& word) {
    Expect(ParseNumber(word) || names.count(word), "\"" + word + "\" is not a widget ID or a name given before");
  };
  // A malformed point such as "@5" is not a point, so it goes on to the widget check and is
  // reported there.
  auto target = [&](const std::string& word) {
    if (!ParsePoint(word)) widget(word);
  };
  // The index is where the optional "with" may stand. In "click 5 with shift+alt" it is 2 and n is
  // 4, so the modifiers must be the last word.
  auto modifiers = [&](std::size_t at) {
    if (at >= n) return;
    Expect(w[at] == "with" && at + 2 == n, "expected \"with MODIFIERS\" at the end");
    std::string rest = w[at + 1];
    for (std::size_t start = 0;;) {
      const std::size_t plus = rest.find('+', start);
      // Without a further '+', plus is npos and the huge length is cut at the end of the word. For
      // "shift+alt" the parts start at 0 and 6; an empty part, as in "shift+", is refused.
      Expect(ParseModifier(rest.substr(start, plus - start)).has_value(), "unknown modifier in \"" + rest + "\"");
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
  };
  if (verb == "open") {
    Expect(n >= 2 && ParseNumber(w[1]), "open takes a view resource ID");
    // The options come in pairs from index 2 on, so a last word without its partner fails the
    // first test.
    for (std::size_t i = 2; i < n; i += 2) {
      Expect(i + 1 < n && (w[i] == "plugin" || w[i] == "title"), "expected \"plugin ID\" or \"title TEXT\"");
      if (w[i] == "plugin") Expect(ParseNumber(w[i + 1]).has_value(), "not a plug-in ID: " + w[i + 1]);
    }
  } else if (verb == "close") {
    Expect(n == 1, "close takes nothing");
  } else if (verb == "click" || verb == "double-click" || verb == "move") {
    Expect(n >= 2, verb + " takes a widget or @X,Y");
    target(w[1]);
    if (verb == "move") Expect(n == 2, "move takes a widget or @X,Y");
    modifiers(2);
  } else if (verb == "drag") {
    Expect(n >= 4 && w[2] == "to", "drag takes FROM to TO");
    target(w[1]);
    target(w[3]);
    modifiers(4);
  } else if (verb == "wheel") {
    Expect(n == 3 && ParseSigned(w[2]).has_value(), "wheel takes a widget or @X,Y and a number of units");
    target(w[1]);
  } else if (verb == "type") {
    Expect(n == 2, "type takes one text (quote it)");
  } else if (verb == "key") {
    Expect(n >= 2, "key takes one or more keys");
    for (std::size_t i = 1; i < n; ++i) Expect(ParseKey(w[i]).has_value(), "unknown key \"" + w[i] + "\"");
  } else if (verb == "pick") {
    Expect(n == 3, "pick takes a drop-down and an item (index or text)");
    widget(w[1]);
  } else if (verb == "idle") {
    Expect(n == 1 || (n == 2 && ParseNumber(w[1])), "idle takes at most a number of passes");
  } else if (verb == "shot") {
    Expect(n == 2 || (n == 3 && w[2] == "windows"), "shot takes a file name (and \"windows\")");
  } else if (verb == "name") {
    // A name may not look like a number or begin with '@', since both readings are tried before
    // names and would hide it.
    Expect(n == 3 && ParseNumber(w[2]) && !ParseNumber(w[1]) && w[1][0] != '@', "name takes a name and a widget ID");
    // Recorded at once, so that later lines may use the name and earlier ones may not.
    names[w[1]] = *ParseNumber(w[2]);
  } else if (verb == "expect") {
    Expect(n >= 3, "expect takes what and how it should be");
    const std::string& what = w[1];
    if (what == "window" || what == "message") {
      Expect(n == 3, "expect " + what + " takes one text");
    } else if (what == "windows") {
      Expect(n == 3 && ParseNumber(w[2]), "expect windows takes a count");
    } else if (what == "tip" || what == "cursor") {
      Expect(n == 4, "expect " + what + " takes a widget or @X,Y and a value");
      target(w[2]);
      if (what == "cursor") Expect(ParseNumber(w[3]).has_value(), "not a cursor ID: " + w[3]);
    } else {
      widget(what);
      const std::string& property = w[2];
      // These six words must match the choice and the table at the end of Execute. A word added
      // only here would be treated there as "unfocused" and have no entry in the table.
      static const std::vector<std::string> kFlags{"enabled", "disabled", "visible", "hidden", "focused", "unfocused"};
      if (std::find(kFlags.begin(), kFlags.end(), property) != kFlags.end()) {
        Expect(n == 3, property + " takes nothing");
      } else if (property == "text") {
        Expect(n == 4, "text takes one text");
      } else if (property == "state") {
        Expect(n == 4 && (w[3] == "selected" || w[3] == "unselected" || w[3] == "mixed"),
               "state is selected, unselected or mixed");
      } else if (property == "selected") {
        Expect(n == 4 && ParseSigned(w[3]).has_value(), "selected takes an index (-1 for none)");
      } else if (property == "items" || property == "highlighted") {
        // any number of texts
      } else if (property == "value") {
        Expect(n == 4 && ParseSigned(w[3]).has_value(), "value takes a number");
      } else if (property == "scrolled") {
        Expect(n == 5 && ParseReal(w[3]) && ParseReal(w[4]), "scrolled takes X Y");
      } else if (property == "frame") {
        Expect(n == 7 && ParseReal(w[3]) && ParseReal(w[4]) && ParseReal(w[5]) && ParseReal(w[6]),
               "frame takes LEFT TOP RIGHT BOTTOM");
      } else {
        throw ParseFailure{"unknown property \"" + property + "\""};
      }
    }
  } else {
    throw ParseFailure{"unknown step \"" + verb + "\""};
  }
}

std::string Quote(const WideString& text) { return "\"" + text.GetUTF8String() + "\""; }

// The texts quoted and separated by blanks, or "none".
std::string QuoteAll(const std::vector<WideString>& texts) {
  std::string all;
  for (const WideString& text : texts) all += (all.empty() ? "" : " ") + Quote(text);
  return all.empty() ? std::string("none") : all;
}

// The stream's default of six significant digits keeps messages short but rounds: 100.00001 is
// shown as 100, so a value that differs slightly can look equal in a message.
std::string Number(ZmReal v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
}  // namespace

std::optional<UIScript> UIScript::Parse(const std::string& text, const std::string& origin, std::string* error) {
  if (text.size() > kMaxBytes) {
    if (error) *error = origin + ": too large: more than " + std::to_string(kMaxBytes) + " bytes";
    return std::nullopt;
  }
  UIScript script;
  script.fOrigin = origin;
  // These names serve the checks only. Running the script fills fNames afresh through its "name"
  // steps, so a name given twice has the value of the latest one at each step.
  std::map<std::string, WidgetID> names;
  std::istringstream in(text);
  std::string line;
  // The count starts at 1 and includes blank and comment lines, so it matches the line an editor
  // shows.
  for (int32 number = 1; std::getline(in, line); ++number) {
    try {
      Step step;
      step.fLine = number;
      step.fWords = SplitWords(line, &step.fText);
      if (step.fWords.empty()) continue;
      std::string wrong;
      // Execute must ask the handlers in this same order, or a step could be checked by one and
      // run by another.
      if (UIScriptHostSteps::Handles(step.fWords))
        wrong = UIScriptHostSteps::Check(step.fWords);
      else if (UIScriptLayoutSteps::Handles(step.fWords))
        wrong = UIScriptLayoutSteps::Check(step.fWords);
      else
        CheckStep(step.fWords, names);
      // The host and layout checkers return their complaint as text; throwing it gives it the same
      // origin and line number as the failures of CheckStep.
      if (!wrong.empty()) throw ParseFailure{wrong};
      script.fSteps.push_back(std::move(step));
    } catch (const ParseFailure& failure) {
      if (error) *error = origin + ":" + std::to_string(number) + ": " + failure.fText;
      return std::nullopt;
    }
  }
  return script;
}

std::optional<UIScript> UIScript::Load(const std::string& path, std::string* error) {
  std::string text, why;
  if (!StateFolder::ReadFile(path, &text, &why, nullptr, kMaxBytes)) {
    // The reason is taken to begin with the path, which is cut off so that it is not written
    // twice.
    if (error) *error = path + ": cannot be read" + why.substr(path.size());  // "PATH: cannot be read: why"
    return std::nullopt;
  }
  return Parse(text, path, error);
}

// Only the first failure of a run is kept. The result is always false, so callers can write
// "condition || Fail(...)" as their answer.
bool UIScript::Fail(const Step& step, const std::string& what) {
  if (fFailure.empty()) fFailure = fOrigin + ":" + std::to_string(step.fLine) + ": " + step.fText + ": " + what;
  return false;
}

// All state of an earlier run is reset, so one script can run again. The context is kept by
// pointer and must live at least until the run ends.
bool UIScript::Run(const UIScriptContext& context, std::string* error, int32* stepsRun) {
  fContext = &context;
  fDriver = UIDriver::Instance();
  fNext = 0;
  fFailure.clear();
  fPassed = 0;
  fNames.clear();
  if (!fDriver) {
    if (error) *error = fOrigin + ": no session is running";
    return false;
  }
  // The source set before is put back on failure as well as success, since the loop leaves by its
  // condition and not by a return.
  UIInputSource* previous = fDriver->GetInputSource();
  fDriver->SetInputSource(this);
  while (fFailure.empty() && RunNextStep()) {
  }
  fDriver->SetInputSource(previous);
  if (stepsRun) *stepsRun = fPassed;
  // RunNextStep answers false both at the end of the script and on a failure; only the kept
  // failure text tells them apart.
  if (!fFailure.empty()) {
    if (error) *error = fFailure;
    return false;
  }
  return true;
}

bool UIScript::RunNextStep() {
  if (!fFailure.empty() || fNext >= fSteps.size()) return false;
  // The position moves on before the step runs, so a call made while this step is still busy takes
  // the following step and not this one again.
  const Step& step = fSteps[fNext++];
  if (!Execute(step)) return false;
  // Only steps that passed are counted; after a failure at the third step the count is 2 if the
  // steps ran one after another.
  ++fPassed;
  return true;
}

bool UIScript::Execute(const Step& step) {
  const auto& w = step.fWords;
  if (UIScriptHostSteps::Handles(w)) {
    std::string failure;
    return UIScriptHostSteps::Run(w, *fContext, &failure) || Fail(step, failure);
  }
  if (UIScriptLayoutSteps::Handles(w)) {
    std::string failure;
    return UIScriptLayoutSteps::Run(w, &failure) || Fail(step, failure);
  }
  const std::string& verb = w[0];
  IUIDriver* d = fDriver;
  // Parse has made sure that a word which is no number was named on an earlier line, and that
  // "name" step has run by now; otherwise the lookup would quietly add a zero ID.
  auto id = [&](const std::string& word) -> WidgetID {
    if (auto n = ParseNumber(word)) return *n;
    return fNames[word];
  };
  // A widget's point is asked for when its step runs, so it follows a layout changed by earlier
  // steps. When this fails the driver holds the reason, and callers answer with driverFailed.
  auto point = [&](const std::string& word, ZmPoint* p) {
    if (auto at = ParsePoint(word)) {
      *p = *at;
      return true;
    }
    return d->GetClickPoint(id(word), p);
  };
  // Takes the index of "with"; the list is the word after it. When the line ends before that,
  // there are no modifiers; otherwise the parts are combined, so "shift+alt" sets both.
  auto modifiers = [&](std::size_t at) {
    EventModifiers m = kNoModifiers;
    if (at + 1 < w.size()) {
      std::string rest = w[at + 1];
      for (std::size_t start = 0;;) {
        const std::size_t plus = rest.find('+', start);
        m |= *ParseModifier(rest.substr(start, plus - start));
        if (plus == std::string::npos) break;
        start = plus + 1;
      }
    }
    return m;
  };
  // Reads the driver's last failure, so it has to follow the failed call directly, before another
  // driver call can replace the text.
  auto driverFailed = [&] { return Fail(step, d->GetLastFailure()); };

  if (verb == "name") {
    fNames[w[1]] = *ParseNumber(w[2]);
    return true;
  }
  if (verb == "open") {
    // The context's plug-in and a title such as "View 0x10", with the ID as written in the script,
    // apply unless the options replace them. With an option given twice the last one counts.
    PluginID plugin = fContext->fPlugin;
    ZmString title;
    const RsrcID view = *ParseNumber(w[1]);
    title.SetString(WideString("View " + w[1]));
    for (std::size_t i = 2; i + 1 < w.size(); i += 2) {
      if (w[i] == "plugin")
        plugin = *ParseNumber(w[i + 1]);
      else
        title = ZmString(w[i + 1]);
    }
    std::string error;
    InterfacePtr<IControlView> content =
        ViewFactory::CreateView(plugin, view, LocaleSetting::GetLocale().GetCode(), &error);
    if (!content) return Fail(step, error);
    InterfacePtr<IWindow> window(WindowUtils::CreateWindowForView(content.get(), title));
    if (!window) return Fail(step, "the window could not be made");
    window->Open();
    WindowList::UpdateAll();
    return true;
  }
  if (verb == "close") {
    InterfacePtr<IWindow> window(d->QueryFrontWindow());
    if (!window) return Fail(step, "no window is open");
    // A dialog's close box acts as its Cancel button does.
    if (!OpenDialogs::CloseBox(window.get())) window->Close();
    WindowList::UpdateAll();
    return true;
  }
  if (verb == "click" || verb == "double-click") {
    ZmPoint p;
    if (!point(w[1], &p)) return driverFailed();
    // Widgets and points take the same way from here: the widget has already become a window
    // point.
    const bool ok = verb == "click" ? d->ClickAt(p, modifiers(2)) : d->DoubleClickAt(p, modifiers(2));
    return ok || driverFailed();
  }
  if (verb == "move") {
    ZmPoint p;
    return (point(w[1], &p) && d->MoveMouseTo(p)) || driverFailed();
  }
  if (verb == "drag") {
    ZmPoint from, to;
    if (!point(w[1], &from) || !point(w[3], &to)) return driverFailed();
    return d->Drag(from, to, modifiers(4)) || driverFailed();
  }
  if (verb == "wheel") {
    ZmPoint p;
    return (point(w[1], &p) && d->Wheel(p, *ParseSigned(w[2]))) || driverFailed();
  }
  if (verb == "type") return d->TypeText(WideString(w[1])) || driverFailed();
  if (verb == "key") {
    // The keys are pressed from left to right. If one fails, the ones before it have already had
    // their effect.
    for (std::size_t i = 1; i < w.size(); ++i) {
      const KeySpec key = *ParseKey(w[i]);
      if (!d->PressKey(key.fKey, key.fModifiers, key.fChar)) return driverFailed();
    }
    return true;
  }
  if (verb == "pick") {
    // A whole decimal number is taken as an index, even when quoted, because the quotes are gone
    // by now: "3" picks by index, "3 pt" by text.
    const auto index = ParseSigned(w[2]);
    const bool ok = index ? d->PickListItem(id(w[1]), *index) : d->PickListItem(id(w[1]), WideString(w[2]));
    return ok || driverFailed();
  }
  if (verb == "idle") {
    // The number of passes made is not looked at, so this step passes either way.
    d->PumpIdle(w.size() > 1 ? static_cast<int32>(*ParseNumber(w[1])) : 10000);
    return true;
  }
  if (verb == "shot") {
    std::filesystem::path path(w[1]);
    // Without a base folder a relative path stays relative to the process's current folder.
    if (path.is_relative() && !fContext->fBaseFolder.empty())
      path = std::filesystem::path(fContext->fBaseFolder) / path;
    if (w.size() == 3) {
      // The picture of all windows is offered by UIDriver itself and not through IUIDriver, hence
      // the cast.
      auto* driver = dynamic_cast<UIDriver*>(d);
      return (driver && driver->TakeWindowsPicture(path.string())) || driverFailed();
    }
    return d->TakePicture(path.string()) || driverFailed();
  }
  // expect
  const std::string& what = w[1];
  if (what == "window") {
    InterfacePtr<IWindow> window(d->QueryFrontWindow());
    if (!window) return Fail(step, "no window is open");
    ZmString title = window->GetTitle();
    // The wanted title is written as the user sees it, so the copy of the title is translated
    // before the comparison.
    title.Translate();
    return title == WideString(w[2]) || Fail(step, "the front window is " + Quote(title));
  }
  if (what == "windows") {
    const int32 count = WindowUtils::CountOpenWindows();
    return count == static_cast<int32>(*ParseNumber(w[2])) || Fail(step, std::to_string(count) + " windows are open");
  }
  if (what == "message") {
    const ZmString message = d->GetValidationMessage();
    return message == WideString(w[2]) ||
           Fail(step, message.empty() ? std::string("no message") : "the message is " + Quote(message));
  }
  if (what == "tip" || what == "cursor") {
    ZmPoint p;
    if (!point(w[2], &p)) return driverFailed();
    if (what == "tip") {
      const ZmString tip = d->GetTipAt(p);
      return tip == WideString(w[3]) || Fail(step, tip.empty() ? std::string("no tip") : "the tip is " + Quote(tip));
    }
    // The cursor is asked for with no modifier keys held.
    const CursorSpec cursor = d->GetCursorAt(p);
    return cursor.fCursorID == *ParseNumber(w[3]) || Fail(step, "the cursor is " + std::to_string(cursor.fCursorID));
  }
  // What is left is a widget check. The words tested above come first, so a widget named "window"
  // or "tip" cannot be reached by that name here. Most properties below come from this one
  // reading, which is used only if the widget was found.
  const WidgetID widget = id(what);
  const WidgetReading r = d->ReadWidget(widget);
  if (!r.fFound) return Fail(step, "no widget " + what + " in the front window");
  const std::string& property = w[2];
  if (property == "text") return r.fText == WideString(w[3]) || Fail(step, "the text is " + Quote(r.fText));
  if (property == "state") {
    static const char* kStates[] = {"unselected", "mixed", "selected"};
    // The state is an index into the table: 0 unselected, 1 mixed, 2 selected. A negative value
    // means no state and must be turned away before the lookup.
    if (r.fTriState < 0) return Fail(step, "the widget has no state");
    return w[3] == kStates[r.fTriState] || Fail(step, std::string("the state is ") + kStates[r.fTriState]);
  }
  if (property == "selected")
    return r.fSelectedIndex == *ParseSigned(w[3]) ||
           Fail(step, "item " + std::to_string(r.fSelectedIndex) + " is selected");
  if (property == "items") {
    // Number, order and text of the items must all agree. With no words after "items", an empty
    // list is expected.
    std::vector<WideString> wanted;
    for (std::size_t i = 3; i < w.size(); ++i) wanted.emplace_back(w[i]);
    return r.fItems == wanted || Fail(step, "the items are " + QuoteAll(r.fItems));
  }
  if (property == "highlighted") {
    std::vector<WideString> wanted;
    for (std::size_t i = 3; i < w.size(); ++i) wanted.emplace_back(w[i]);
    // The highlighted texts are not part of the reading and need a call of their own.
    const std::vector<WideString> highlighted = d->ReadHighlightedTexts(widget);
    return highlighted == wanted || Fail(step, "the highlighted texts are " + QuoteAll(highlighted));
  }
  if (property == "value") {
    if (!r.fHasValue) return Fail(step, "the widget has no value");
    return r.fValue == *ParseSigned(w[3]) || Fail(step, "the value is " + std::to_string(r.fValue));
  }
  if (property == "scrolled") {
    if (!r.fScrolls) return Fail(step, "the widget does not scroll");
    const ZmPoint p = r.fScrollPosition;
    // Within a hundredth of a point: positions that follow a dragged thumb
    // are seldom whole.
    const bool same = ZmRealEqual(p.X(), *ParseReal(w[3]), 0.01) && ZmRealEqual(p.Y(), *ParseReal(w[4]), 0.01);
    return same || Fail(step, "the scroll position is " + Number(p.X()) + " " + Number(p.Y()));
  }
  if (property == "frame") {
    const ZmRect b = r.fBBox;
    const ZmRect want(*ParseReal(w[3]), *ParseReal(w[4]), *ParseReal(w[5]), *ParseReal(w[6]));
    // Each edge may differ by a tiny rounding error: 100.0000001 passes for 100, while 100.001
    // does not.
    const bool same = ZmRealEqual(b.Left(), want.Left(), 1e-6) && ZmRealEqual(b.Top(), want.Top(), 1e-6) &&
                      ZmRealEqual(b.Right(), want.Right(), 1e-6) && ZmRealEqual(b.Bottom(), want.Bottom(), 1e-6);
    return same || Fail(step, "the frame is " + Number(b.Left()) + " " + Number(b.Top()) + " " + Number(b.Right()) +
                                  " " + Number(b.Bottom()));
  }
  // The last branch stands for "unfocused"; CheckStep lets no other word come this far.
  const bool state = property == "enabled"    ? r.fEnabled
                     : property == "disabled" ? !r.fEnabled
                     : property == "visible"  ? r.fVisible
                     : property == "hidden"   ? !r.fVisible
                     : property == "focused"  ? r.fHasKeyFocus
                                              : !r.fHasKeyFocus;
  if (state) return true;
  // A flag that does not hold means the opposite one does, so "expect 5 enabled" on a disabled
  // widget reports that the widget is disabled.
  static const std::map<std::string, std::string> kOpposite{{"enabled", "disabled"},
                                                            {"disabled", "enabled"},
                                                            {"visible", "hidden"},
                                                            {"hidden", "visible"},
                                                            {"focused", "without the keyboard focus"},
                                                            {"unfocused", "focused"}};
  return Fail(step, "the widget is " + kOpposite.at(property));
}

}  // namespace layoria
