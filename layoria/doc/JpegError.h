// libjpeg's error handling for the readers and writers of JPEG files: an
// error jumps back to the caller's setjmp with libjpeg's message instead of
// ending the process. Include after <cstdio>, <jpeglib.h> and <setjmp.h>.
#pragma once

namespace layoria::doc {

struct JpegError {
  jpeg_error_mgr manager;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

inline void JpegErrorExit(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, error->message);
  longjmp(error->jump, 1);
}

// Warnings are left unsaid.
inline void JpegSilent(j_common_ptr, int) {}

}  // namespace layoria::doc
