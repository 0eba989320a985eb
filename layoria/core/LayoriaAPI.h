// What liblayoria.so exports beyond the SDK: the host's own classes and
// functions that the layoria program, lyrc, the tests and the benchmarks use.
// A plug-in never sees these (it compiles against host/ only).
#pragma once

#define LAYORIA_API __attribute__((visibility("default")))
