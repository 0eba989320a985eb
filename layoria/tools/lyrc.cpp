// lyrc: the resource compiler. Reads resource sources (JSON files in the
// resource format, where IDs may be named "#Name" and icons may be files),
// validates them, resolves ID names from C++ ID headers, and writes one
// compiled resource file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "layoria/core/ResourceFile.h"

namespace layoria::tools {

namespace fs = std::filesystem;

namespace {
void Usage(std::ostream& out) {
  out << "usage: lyrc --output FILE [--ids HEADER]... SOURCE...\n"
         "  SOURCE is a resource JSON file or a folder of them (searched recursively).\n"
         "  --ids HEADER  read ID names (constexpr NAME = VALUE; or enum NAME = VALUE,)\n";
}

// Reads "NAME = 0x20B6D;" style definitions; a value may add a known name
// and a number ("kPrefix + 0x6D").
bool ReadIDNames(const std::string& header, ResourceFile::IDNames& names, std::string* error) {
  // Names are added to the caller's table, so a header can build on names from the headers read
  // before it.
  std::ifstream in(header);
  if (!in) {
    *error = header + ": cannot be read";
    return false;
  }
  // Group 1 is the name, group 2 its base (a known name, hex or decimal), group 3 the optional
  // number to add. The closing semicolon or comma is required, so a last enumerator without a
  // comma is not picked up.
  static const std::regex kDefinition(
      R"(\b([A-Za-z_][A-Za-z0-9_]*)\s*=\s*([A-Za-z_][A-Za-z0-9_]*|0[xX][0-9A-Fa-f]+|[0-9]+)\s*(?:\+\s*(0[xX][0-9A-Fa-f]+|[0-9]+))?\s*[;,])");
  // The pattern sees one line at a time; a definition spread over two lines is not found.
  std::string line;
  while (std::getline(in, line)) {
    // Cuts off line comments, so that a definition that is commented out does not count.
    auto comment = line.find("//");
    if (comment != std::string::npos) line.erase(comment);
    for (std::sregex_iterator it(line.begin(), line.end(), kDefinition), end; it != end; ++it) {
      const std::string name = (*it)[1];
      const std::string base = (*it)[2];
      uint64 value = 0;
      if (std::isdigit(static_cast<unsigned char>(base[0]))) {
        // Base 0 lets the prefix decide, as in C++: 0x10 is 16 and 10 is ten.
        value = std::stoull(base, nullptr, 0);
      } else if (auto known = names.find(base); known != names.end()) {
        value = known->second;
      } else {
        // The base may also be a name not read yet; the second pass in Main comes back to it.
        continue;  // not an ID definition we can evaluate
      }
      // With kPrefix known as 0x20B00, "kPrefix + 0x6D" gives 0x20B6D.
      if ((*it)[3].matched) value += std::stoull((*it)[3].str(), nullptr, 0);
      // IDs have 32 bits. The sum is made in 64 so that a larger value is seen here and left out,
      // not cut down to some other ID.
      if (value > 0xFFFFFFFFull) continue;
      // A later definition of the same name replaces the earlier one.
      names[name] = static_cast<uint32>(value);
    }
  }
  return true;
}

std::vector<fs::path> SourcesIn(const fs::path& source) {
  std::vector<fs::path> files;
  if (fs::is_directory(source)) {
    for (const auto& entry : fs::recursive_directory_iterator(source))
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // The order in which a folder is walked is unspecified; sorting gives the same merge order on
    // each run.
    std::sort(files.begin(), files.end());
  } else {
    // A file named directly is taken whatever its extension.
    files.push_back(source);
  }
  return files;
}
}  // namespace

// Returns 0 when done or after --help, 1 when a file cannot be read, parsed, merged or saved, and
// 2 for a wrong command line. The first error ends the run, and Save comes last, so a bad source
// leaves the output unwritten.
int Main(int argc, char** argv) {
  std::string output;
  std::vector<std::string> headers;
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      Usage(std::cout);
      return 0;
    } else if (arg == "--output" && i + 1 < argc) {
      output = argv[++i];
    } else if (arg == "--ids" && i + 1 < argc) {
      headers.push_back(argv[++i]);
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "lyrc: unknown option " << arg << "\n";
      Usage(std::cerr);
      return 2;
    } else {
      sources.push_back(arg);
    }
  }
  if (output.empty() || sources.empty()) {
    Usage(std::cerr);
    return 2;
  }

  std::string error;
  ResourceFile::IDNames names;
  // Twice, so that a definition may use a name from a header read later.
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& header : headers)
      if (!ReadIDNames(header, names, &error)) {
        std::cerr << "lyrc: " << error << "\n";
        return 1;
      }

  ResourceFile merged;
  for (const std::string& source : sources) {
    if (!fs::exists(source)) {
      std::cerr << "lyrc: " << source << ": no such file or folder\n";
      return 1;
    }
    for (const fs::path& file : SourcesIn(source)) {
      std::ifstream in(file, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      auto document = ResourceFile::ParseText(text, file.string(), &error);
      if (!document) {
        std::cerr << "lyrc: " << error << "\n";
        return 1;
      }
      auto part = ResourceFile::FromJSON(*document, file.string(), &names, file.parent_path().string(), &error);
      // Merge is not told the file name, so it is put before the error here; FromJSON was given
      // it.
      if (!part || !merged.Merge(*part, &error)) {
        std::cerr << "lyrc: " << (part ? file.string() + ": " : std::string()) << error << "\n";
        return 1;
      }
    }
  }
  if (!merged.Save(output, &error)) {
    std::cerr << "lyrc: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace layoria::tools

int main(int argc, char** argv) { return layoria::tools::Main(argc, argv); }
