/*
 * Reads the numbers of a dotted version out of the stored text each time one is asked for.
 */
#include "layoria/core/ApplicationInfo.h"

#include <string>

#include "layoria/core/CoreServiceImplIDs.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

LAYORIA_REGISTER_IMPL(ApplicationInfo, kApplicationInfoImpl);

int32 ApplicationInfo::VersionPart(int index) const {
  std::string text = fVersion.GetUTF8String();
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = text.find('.', start);
    if (start == std::string::npos) return 0;
    ++start;
  }
  int32 value = 0;
  // For "2.15b", index 1 gives 15. The bound on value keeps results at 999999 or below, so int32
  // cannot overflow.
  for (std::size_t i = start; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace layoria
