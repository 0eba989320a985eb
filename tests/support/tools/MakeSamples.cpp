// make_samples [FOLDER]: writes the sample documents, book, images, font and
// profile again, into FOLDER or else the source tree's samples/ folder.
#include <exception>
#include <iostream>
#include <string>

#include "host/core/DebugAssert.h"
#include "layoria/core/Application.h"
#include "tests/support/SampleFiles.h"
#include "tests/support/TempFolder.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind('-', 0) == 0)) {
    std::cerr << "usage: make_samples [FOLDER]   (default: " << testsupport::samples::SamplesFolder().string() << ")\n";
    return 2;
  }
  const std::filesystem::path folder =
      argc == 2 ? std::filesystem::path(argv[1]) : testsupport::samples::SamplesFolder();
  try {
    // The recipe reads the rule catalogue and measures text: a host runs,
    // on a state folder of its own, without plug-ins.
    DebugAssertions::SetPrinting(false);
    testsupport::TempFolder state("make-samples");
    layoria::ApplicationOptions options;
    options.fStateFolder = state.String();
    options.fLoadDefaultPlugIns = false;
    std::string error;
    std::unique_ptr<layoria::Application> application = layoria::Application::Start(options, &error);
    if (!application) {
      std::cerr << "make_samples: the host does not start: " << error << "\n";
      return 1;
    }
    testsupport::samples::WriteSamples(folder);
  } catch (const std::exception& e) {
    std::cerr << "make_samples: " << e.what() << "\n";
    return 1;
  }
  std::cout << "wrote the samples to " << folder.string() << "\n";
  return 0;
}
