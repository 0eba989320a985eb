// Debug assertions: they record the file, line and text, print them in debug
// builds and never stop the program. Tests read what was raised.
//
// Printing goes to standard error as "ASSERT file:line: text". It is on in
// builds without NDEBUG and off otherwise; the environment variable
// LAYORIA_ASSERTS=print turns it on and LAYORIA_ASSERTS=quiet turns it off
// (read once, when the assertions are first used); SetPrinting overrides both.
//
// The record list is shared by all threads and keeps the latest 10000
// assertions (Count tells how many were raised in all).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/core/HostAPI.h"

namespace DebugAssertions {
struct Record {
  std::string fFile;
  int fLine = 0;
  std::string fText;
};

HOST_API void Raise(const char* file, int line, const std::string& text);
// Everything raised since start or since the last Clear, oldest first.
HOST_API std::vector<Record> Recorded();
HOST_API void Clear();
// Whether any recorded assertion has exactly this text.
HOST_API bool WasRaised(const std::string& text);
// Whether any recorded assertion matches |pattern|, a text in which each
// printf conversion ("%s", "%d", "%4.4f" ...) stands for any run of
// characters and "%%" for "%": WasRaisedMatching("Unrecognized key (%s)").
HOST_API bool WasRaisedMatching(const std::string& pattern);
// How many assertions were raised since start or since the last Clear.
HOST_API std::size_t Count();
// Printing to standard error: on in debug builds, off otherwise; tests and
// the command line may switch it.
HOST_API void SetPrinting(bool on);
HOST_API bool IsPrinting();

// printf-style formatting for assertion texts:
//   ZmAssertFail(DebugAssertions::Format("Unrecognized key (%s)", key.c_str()));
HOST_API std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
}  // namespace DebugAssertions

#define ZmAssert(condition, text)                                         \
  do {                                                                    \
    if (!(condition)) DebugAssertions::Raise(__FILE__, __LINE__, (text)); \
  } while (false)

#define ZmAssertFail(text) DebugAssertions::Raise(__FILE__, __LINE__, (text))
