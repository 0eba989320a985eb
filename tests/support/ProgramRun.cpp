/*
 * Reads the program's output through a pipe until it ends, then takes the status from pclose.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testsupport {

ProgramOutput RunProgram(const std::string& commandLine) {
  ProgramOutput output;
  FILE* pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.fText.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  // A program killed by a signal has no exit status and gives -1.
  output.fStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

}  // namespace testsupport
