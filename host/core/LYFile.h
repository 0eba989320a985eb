// LYFile: a file specification, the full path of a file or folder.
//
// The path is kept as given, except that repeated "/" are merged into one
// and a trailing "/" is dropped (the root stays "/"); "." and ".." are not
// resolved and nothing is ever handed to a shell. The parts of a path:
//
//   path                    GetName        GetBaseName   GetExtension  GetFolder
//   /docs/report.lydoc      report.lydoc   report        lydoc         /docs
//   /docs/archive.tar.gz    archive.tar.gz archive.tar   gz            /docs
//   /home/me/.profile       .profile       .profile      (empty)       /home/me
//   /docs/                  docs           docs          (empty)       /
//   /                       (empty)        (empty)       (empty)       (empty)
//
// The extension is what follows the last "." of the name, without the dot; a
// name whose only dot is its first character has none. Equality compares the
// (normalised) paths exactly: the file system is case-sensitive.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "host/core/HostAPI.h"
#include "host/core/LYTime.h"
#include "host/core/WideString.h"

class HOST_API LYFile {
 public:
  LYFile() = default;
  explicit LYFile(const WideString& path);
  explicit LYFile(const std::string& utf8Path);
  explicit LYFile(const char* utf8Path);
  explicit LYFile(const std::filesystem::path& path);

  bool IsEmpty() const { return fPath.empty(); }
  bool IsAbsolute() const { return !fPath.empty() && fPath[0] == '/'; }

  WideString GetPath() const { return WideString(fPath); }
  const std::string& GetPathUTF8() const { return fPath; }
  std::filesystem::path GetFileSystemPath() const;

  WideString GetName() const;       // last part, with its extension
  WideString GetBaseName() const;   // last part without its extension
  WideString GetExtension() const;  // without the dot
  LYFile GetFolder() const;         // empty for the root and for a bare name

  // Adds |child| (a name, or a relative path "sub/name"; leading "/" are
  // ignored) below this path, and returns this file.
  LYFile& Append(const WideString& child);
  // A copy with |child| appended.
  LYFile GetChild(const WideString& child) const { return LYFile(*this).Append(child); }

  // Questions to the file system (false, 0 or the zero time when the path is
  // empty or cannot be read).
  bool Exists() const;
  bool IsDirectory() const;
  bool IsRegularFile() const;
  int64 GetFileSize() const;  // -1 when unknown
  LYTime GetModificationTime() const;
  // Whether this is a folder in which a new file can be made now: tried
  // with a file that is removed at once, not guessed from permissions
  // (which do not stop every user, and not every file system obeys).
  bool CanCreateFiles() const;

  friend bool operator==(const LYFile& a, const LYFile& b) = default;
  friend auto operator<=>(const LYFile& a, const LYFile& b) = default;

 private:
  static std::string Normalize(std::string path);
  std::string fPath;  // UTF-8
};

template <>
struct std::hash<LYFile> {
  std::size_t operator()(const LYFile& f) const noexcept { return std::hash<std::string>()(f.GetPathUTF8()); }
};
