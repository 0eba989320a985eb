/*
 * Writes, reads and checks the manifest of a package folder. Both readers cut a line at fixed
 * offsets, 64 characters of digest and the path from offset 66, so they depend on the exact shape
 * that ToText writes. Verify works in two passes: it checks the listed files against the disk and
 * collects their paths in a set, then walks the disk and reports what the set lacks. Problems with
 * single files are gathered and do not stop the check.
 */
#include "layoria/package/PackageManifest.h"

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "layoria/package/PackageFileCopy.h"

namespace layoria::package {
namespace {

namespace fs = std::filesystem;

// file_size returns the largest possible value on an error, so comparing with this limit also
// turns away a manifest whose size cannot be read.
constexpr std::uintmax_t kMaxManifestBytes = 64u << 20;

bool IsHexDigest(const std::string& text) {
  if (text.size() != 64) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// A relative path of plain names: no root, no "." or "..", no empty part.
bool IsInsidePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  std::size_t start = 0;
  // For "a/b" the parts are [0,1) and [2,3), then start is 4 and the loop ends. "a//b" yields an
  // empty part at 2 and is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::string PackageManifest::ToText(const Entries& entries) {
  std::string text;
  for (const auto& [path, digest] : entries) text += digest + "  " + path + "\n";
  return text;
}

std::vector<std::string> PackageManifest::ListedFiles(const fs::path& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  const fs::path manifest = folder / kFileName;
  if (!fs::is_regular_file(manifest, ec) || fs::file_size(manifest, ec) > kMaxManifestBytes) return files;
  std::ifstream in(manifest, std::ios::binary);
  std::string line;
  while (std::getline(in, line))
    if (line.size() > 66 && IsHexDigest(line.substr(0, 64)) && IsInsidePath(line.substr(66)))
      files.push_back(line.substr(66));
  return files;
}

PackageManifest::Check PackageManifest::Verify(const fs::path& folder) {
  Check check;
  const fs::path manifest = folder / kFileName;
  std::error_code ec;
  if (!fs::is_regular_file(manifest, ec)) {
    check.fError = manifest.string() + ": no manifest";
    return check;
  }
  if (fs::file_size(manifest, ec) > kMaxManifestBytes) {
    check.fError = manifest.string() + ": too large for a manifest";
    return check;
  }
  std::ifstream in(manifest, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    check.fError = manifest.string() + ": cannot be read";
    return check;
  }
  // Readable says nothing about the files: a caller must look at fProblems as well.
  check.fReadable = true;

  const fs::path home = fs::weakly_canonical(folder, ec);
  std::set<std::string> listed;
  std::istringstream lines(text);
  std::string line;
  std::size_t number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty()) continue;
    const std::string digest = line.substr(0, std::min<std::size_t>(line.size(), 64));
    const std::string path = line.size() > 66 ? line.substr(66) : std::string();
    // The order matters: IsHexDigest refuses lines shorter than 64 characters, and compare(64,
    // ...) would throw on those.
    if (!IsHexDigest(digest) || line.compare(64, 2, "  ") != 0 || !IsInsidePath(path)) {
      check.fProblems.push_back({"line " + std::to_string(number), "not a manifest line"});
      continue;
    }
    // Only the first valid line for a path counts; a repeat is neither counted nor hashed.
    if (!listed.insert(path).second) continue;
    ++check.fFiles;
    const fs::path file = folder / fs::path(path);
    // Nothing outside the package is read, whatever links lie on the way.
    const fs::path real = fs::weakly_canonical(file, ec);
    // A path that cannot be resolved is treated as lying outside, so it is reported and never
    // opened.
    const fs::path relative = ec ? fs::path("..") : real.lexically_relative(home);
    // Tested before exists, which follows links and would call a dangling link missing.
    if (fs::is_symlink(file, ec) || relative.empty() || *relative.begin() == "..") {
      check.fProblems.push_back({path, "a symbolic link"});
      continue;
    }
    if (!fs::exists(file, ec)) {
      check.fProblems.push_back({path, "missing"});
      continue;
    }
    std::string why;
    const std::string actual = PackageFileCopy::DigestOf(file, &why);
    if (actual.empty())
      check.fProblems.push_back({path, why});
    else if (actual != digest)
      check.fProblems.push_back({path, "changed"});
  }

  // Files that the manifest does not list.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string path = it->path().lexically_relative(folder).generic_string();
    if (it->is_symlink(ec)) {
      check.fProblems.push_back({path, "a symbolic link"});
      continue;
    }
    if (it->is_directory(ec)) continue;
    // Only the top manifest is exempt; "sub/Manifest.sha256" must be listed like other files.
    if (path == kFileName || listed.count(path)) continue;
    check.fProblems.push_back({path, "not in the manifest"});
  }
  return check;
}

}  // namespace layoria::package
