// One PNG picture of several windows as a desktop would show them: the
// first window (a document window) on the left, the others in a column
// beside it (panels, dialogs), front-most first, on the desktop's grey.
#pragma once

#include <string>
#include <vector>

#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class Window;

class LAYORIA_API WindowsPicture {
public:
  static constexpr int kGap = 12;  // pixels between and around the windows

  // False with |error| set when there is no window or the file cannot be
  // written (atomically).
  static bool Write(const std::vector<Window*>& windows, const std::string& path, std::string* error);
  // The open windows: the front document window, then the others that are
  // not document windows, front to back.
  static bool WriteOpenWindows(const std::string& path, std::string* error);
};

}  // namespace layoria
