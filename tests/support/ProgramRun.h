// Runs a program as a shell would and collects what it prints: for tests
// of the layoria command line.
//
//   const testsupport::ProgramOutput out = testsupport::RunProgram("'" PRELUMEN_LAYORIA_EXE "' profiles list");
//   EXPECT_EQ(out.fStatus, 0) << out.fText;
#pragma once

#include <string>

namespace testsupport {

struct ProgramOutput {
  int fStatus = -1;   // the exit status; -1 when the program did not exit
  std::string fText;  // standard output and standard error, in the order written
};

// |commandLine| as /bin/sh runs it, its standard error joined to its output.
ProgramOutput RunProgram(const std::string& commandLine);

}  // namespace testsupport
