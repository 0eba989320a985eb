/*
 * Collects raised assertions in one process-wide state and answers questions about them. Raise
 * stores a record and may print it, and later calls search, copy or clear what is stored, under
 * one mutex so that threads can share it. Searching by pattern first compiles a printf format into
 * tokens, which lets a caller look for a message without knowing the values put into it.
 */
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

#include "host/core/DebugAssert.h"

namespace DebugAssertions {
namespace {

constexpr std::size_t kMaxRecords = 10000;

// Read once, when the state is made. Any other value of the variable leaves the default of the
// build, and SetPrinting can override it later.
bool DefaultPrinting() {
#ifdef NDEBUG
  bool on = false;
#else
  bool on = true;
#endif
  if (const char* env = std::getenv("LAYORIA_ASSERTS")) {
    if (std::strcmp(env, "print") == 0) on = true;
    if (std::strcmp(env, "quiet") == 0) on = false;
  }
  return on;
}

struct State {
  std::mutex fMutex;
  std::deque<Record> fRecords;
  std::size_t fCount = 0;
  bool fPrinting = DefaultPrinting();
};

State& GetState() {
  static State* state = new State();  // never destroyed: assertions may be raised during exit
  return *state;
}

// Glob match where '*' (from a printf conversion) matches any run.
struct Token {
  bool fWildcard = false;
  char fChar = 0;
};

// Turns each conversion into a wildcard: "%5.2f of %d%%" becomes a wildcard, the text " of ", a
// wildcard and a plain '%'.
std::vector<Token> CompilePattern(const std::string& pattern) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      tokens.push_back({false, pattern[i]});
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      tokens.push_back({false, '%'});
      ++i;
      continue;
    }
    // Skip flags, width, precision and length up to the conversion letter.
    std::size_t j = i + 1;
    while (j < pattern.size() && std::strchr("-+ #0123456789.*hlLqjzt", pattern[j]) != nullptr) ++j;
    if (j >= pattern.size()) {  // a lone '%' at the end stands for itself
      tokens.push_back({false, '%'});
      continue;
    }
    tokens.push_back({true, 0});
    i = j;
  }
  return tokens;
}

// Goes back only to the latest wildcard, letting it take one more character each time. Tokens a,
// wildcard, b against "abcb": b first matches at index 1, 'c' has no token left, so the wildcard
// grows until b matches at index 3.
bool Matches(const std::vector<Token>& tokens, const std::string& text) {
  std::size_t t = 0, s = 0;
  std::size_t starToken = std::string::npos, starText = 0;
  while (s < text.size()) {
    if (t < tokens.size() && !tokens[t].fWildcard && tokens[t].fChar == text[s]) {
      ++t;
      ++s;
    } else if (t < tokens.size() && tokens[t].fWildcard) {
      starToken = t++;
      starText = s;
    } else if (starToken != std::string::npos) {
      t = starToken + 1;
      s = ++starText;
    } else {
      return false;
    }
  }
  while (t < tokens.size() && tokens[t].fWildcard) ++t;
  return t == tokens.size();
}

}  // namespace

void Raise(const char* file, int line, const std::string& text) {
  State& state = GetState();
  std::lock_guard<std::mutex> lock(state.fMutex);
  state.fRecords.push_back(Record{file ? file : "", line, text});
  // Only the records are limited, not the count: after 10001 calls without Clear, 10000 records
  // are left and Count gives 10001.
  if (state.fRecords.size() > kMaxRecords) state.fRecords.pop_front();
  ++state.fCount;
  if (state.fPrinting) std::fprintf(stderr, "ASSERT %s:%d: %s\n", file ? file : "?", line, text.c_str());
}

std::vector<Record> Recorded() {
  State& state = GetState();
  std::lock_guard<std::mutex> lock(state.fMutex);
  return std::vector<Record>(state.fRecords.begin(), state.fRecords.end());
}

void Clear() {
  State& state = GetState();
  std::lock_guard<std::mutex> lock(state.fMutex);
  state.fRecords.clear();
  state.fCount = 0;
}

// Searches the records still kept; a message that was pushed out or cleared is not found.
bool WasRaised(const std::string& text) {
  State& state = GetState();
  std::lock_guard<std::mutex> lock(state.fMutex);
  for (const Record& r : state.fRecords)
    if (r.fText == text) return true;
  return false;
}

bool WasRaisedMatching(const std::string& pattern) {
  const std::vector<Token> tokens = CompilePattern(pattern);
  State& state = GetState();
  std::lock_guard<std::mutex> lock(state.fMutex);
  for (const Record& r : state.fRecords)
    if (Matches(tokens, r.fText)) return true;
  return false;
}

std::size_t Count() {
  State& state = GetState();
  std::lock_guard<std::mutex> lock(state.fMutex);
  return state.fCount;
}

void SetPrinting(bool on) {
  State& state = GetState();
  std::lock_guard<std::mutex> lock(state.fMutex);
  state.fPrinting = on;
}

bool IsPrinting() {
  State& state = GetState();
  std::lock_guard<std::mutex> lock(state.fMutex);
  return state.fPrinting;
}

std::string Format(const char* format, ...) {
  if (format == nullptr) return std::string();
  va_list args;
  va_start(args, format);
  // Measuring uses up a va_list, so the first pass works on a copy and leaves args for the second.
  va_list copy;
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string result;
  if (size > 0) {
    result.resize(static_cast<std::size_t>(size));
    // The size passed includes the terminating null, which lands on the string's own terminator.
    std::vsnprintf(result.data(), result.size() + 1, format, args);
  }
  va_end(args);
  return result;
}

}  // namespace DebugAssertions
