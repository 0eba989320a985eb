// Spelling: words that neither the shipped word list of their language nor
// the document's own dictionaries know. Text is checked in the language it
// is set in (the run's, else the document's); languages without a shipped
// word list are not checked, since a document's dictionary only adds words.
// Words are compared without case; a possessive "'s" and the endings -s,
// -es, -ed, -ing and -ly of a known word are accepted (the shipped list is
// kept small by leaving such forms out). Each word in a frame is one problem.
#include <unicode/uchar.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "layoria/core/Application.h"
#include "layoria/doc/Utf8.h"
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

using WordSet = std::unordered_set<std::string>;

std::string PrimaryLanguage(const std::string& language) { return language.substr(0, language.find_first_of("_-")); }

std::string Encode(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Character classes, with plain ASCII answered without a look-up (as the
// Unicode tables answer it).
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAlnum(char32_t c) { return c < 0x80 ? IsAsciiLetter(c) || IsAsciiDigit(c) : u_isalnum(static_cast<UChar32>(c)); }
bool IsAlpha(char32_t c) { return c < 0x80 ? IsAsciiLetter(c) : u_isalpha(static_cast<UChar32>(c)); }
bool IsDigit(char32_t c) { return c < 0x80 ? IsAsciiDigit(c) : u_isdigit(static_cast<UChar32>(c)); }
bool IsLower(char32_t c) { return c < 0x80 ? c >= U'a' && c <= U'z' : u_islower(static_cast<UChar32>(c)); }
char32_t ToLower(char32_t c) {
  if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

std::string Lower(std::u32string word) {
  for (char32_t& c : word) c = ToLower(c);
  return Encode(word);
}

std::string Lower(const std::string& utf8) { return Lower(doc::DecodeUtf8(utf8)); }

// The word lists shipped beside the host's resource file, by primary
// language ("en" reads dictionaries/en_US.txt); read once, again when the
// file changes. Null for a language without one.
std::shared_ptr<const WordSet> ShippedWords(const std::string& primary) {
  static const std::map<std::string, std::string> kFiles{{"en", "en_US.txt"}};
  struct Cached {
    std::filesystem::file_time_type fTime;
    std::shared_ptr<const WordSet> fWords;
  };
  // Process-wide: the lists belong to the library's folder, not to a run.
  static std::map<std::string, Cached> cache;
  auto file = kFiles.find(primary);
  if (file == kFiles.end()) return nullptr;
  const std::filesystem::path path =
      std::filesystem::path(Application::HostResourceFile()).parent_path() / "dictionaries" / file->second;
  std::error_code ec;
  const auto time = std::filesystem::last_write_time(path, ec);
  if (ec) return nullptr;
  auto it = cache.find(primary);
  if (it != cache.end() && it->second.fTime == time) return it->second.fWords;
  auto words = std::make_shared<WordSet>();
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    std::size_t start = 0;
    while (start < line.size() && std::isspace(static_cast<unsigned char>(line[start]))) ++start;
    if (start < line.size()) words->insert(Lower(line.substr(start)));
  }
  cache[primary] = Cached{time, words};
  return words;
}

// What one language's text is checked against.
struct Lexicon {
  std::shared_ptr<const WordSet> fShipped;
  WordSet fDocument;
  // The answers given so far in this check, by word.
  mutable std::unordered_map<std::string, bool> fAnswers;
  // The words of a run's text it does not know (lower case, and as written),
  // in order, by text: the same text is looked at once per check.
  mutable std::unordered_map<std::string, std::vector<std::pair<std::string, std::string>>> fUnknownInText;

  bool KnowsOnce(const std::string& word) const {
    auto [it, added] = fAnswers.try_emplace(word, false);
    if (added) it->second = Knows(word);
    return it->second;
  }

  bool Has(const std::string& word) const { return fShipped->count(word) || fDocument.count(word); }
  bool Knows(const std::string& word) const {
    if (Has(word)) return true;
    for (const char* suffix : {"'s", "\u2019s", "s", "es", "ed", "ing", "ly"}) {
      const std::size_t n = std::char_traits<char>::length(suffix);
      if (word.size() >= n + 2 && word.compare(word.size() - n, n, suffix) == 0 && Has(word.substr(0, word.size() - n)))
        return true;
    }
    return false;
  }
};

bool IsApostrophe(char32_t c) { return c == U'\'' || c == U'\u2019'; }

// Words of |text|: letters and digits, with apostrophes inside.
template <class Visit>
void ForEachWord(const std::u32string& text, Visit visit) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsAlnum(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() &&
           (IsAlnum(text[end]) || (IsApostrophe(text[end]) && end + 1 < text.size() && IsAlpha(text[end + 1]))))
      ++end;
    visit(text.substr(i, end - i));
    i = end;
  }
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const bool ignoreAllCaps = context.GetBoolean("ignore_all_caps", true);
  const bool ignoreWithDigits = context.GetBoolean("ignore_with_digits", true);
  const doc::Document& document = context.GetDocument();
  std::map<std::string, std::unique_ptr<Lexicon>> lexicons;  // by primary language; null: not checked
  auto lexiconOf = [&](const std::string& language) -> const Lexicon* {
    const std::string primary = PrimaryLanguage(language);
    auto it = lexicons.find(primary);
    if (it != lexicons.end()) return it->second.get();
    std::unique_ptr<Lexicon> lexicon;
    if (auto shipped = ShippedWords(primary)) {
      lexicon = std::make_unique<Lexicon>();
      lexicon->fShipped = std::move(shipped);
      for (const doc::UserDictionary& dictionary : document.dictionaries)
        if (PrimaryLanguage(dictionary.language) == primary)
          for (const std::string& word : dictionary.words) lexicon->fDocument.insert(Lower(word));
    }
    return lexicons.emplace(primary, std::move(lexicon)).first->second.get();
  };
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    std::map<std::string, int32> counts;  // misspelt word (lower case) -> occurrences
    std::vector<std::pair<std::string, std::string>> order;  // (lower case, as first written)
    std::vector<std::string> languages;                     // the language each was checked in
    for (const doc::Paragraph& paragraph : frame.text->paragraphs)
      for (const doc::TextRun& run : paragraph.runs) {
        const std::string& language = run.language.empty() ? document.settings.language : run.language;
        const Lexicon* lexicon = lexiconOf(language);
        if (!lexicon) continue;
        // Not a structured binding: the word callback below captures it.
        const auto emplaced = lexicon->fUnknownInText.try_emplace(run.text);
        const auto unknown = emplaced.first;
        if (emplaced.second)
          ForEachWord(doc::DecodeUtf8(run.text), [&](const std::u32string& word) {
            bool letters = false, digits = false, lower = false;
            for (char32_t c : word) {
              if (IsDigit(c)) digits = true;
              if (IsAlpha(c)) letters = true;
              if (IsLower(c)) lower = true;
            }
            if (!letters || word.size() < 2) return;
            if (digits && ignoreWithDigits) return;
            if (!lower && ignoreAllCaps) return;
            std::string key = Lower(word);
            if (!lexicon->KnowsOnce(key)) unknown->second.emplace_back(std::move(key), Encode(word));
          });
        for (const auto& [key, written] : unknown->second)
          if (counts[key]++ == 0) {
            order.emplace_back(key, written);
            languages.push_back(language);
          }
      }
    for (std::size_t i = 0; i < order.size(); ++i) {
      const auto& [key, written] = order[i];
      RuleFinding finding = RuleFindings::ForFrame(frame, place, "kSpellCheckProblem");
      finding.fItemKey = "word:" + key + "@" + finding.fItemKey;
      finding.fName = ZmString(written, ZmString::kNoTranslate);
      finding.fDetails.push_back({ZmString("kSpellCheckDetailWord"), ZmString(written, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kSpellCheckDetailLanguage"), ZmString(languages[i], ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kSpellCheckDetailCount"), ZmString::FromNumber(counts[key])});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kSpellCheckRemedy")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kSpellCheckRuleBoss, "LYPF_SpellCheck", "kSpellCheckRuleName", "kSpellCheckRuleDescription",
                              PreflightCategory::kText, false,
                              {{WideString("ignore_all_caps"), ScriptData(true)},
                               {WideString("ignore_with_digits"), ScriptData(true)}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
