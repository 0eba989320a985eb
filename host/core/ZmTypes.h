// Basic scalar types and identifiers of the Layoria SDK.
#pragma once

#include <cstddef>
#include <cstdint>

using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using uchar = unsigned char;
using bool16 = std::int16_t;

// Every identifier of the object model is a 32-bit number. The names tell
// which space a number belongs to; the spaces are separate.
using ZmID = uint32;
using InterfaceID = ZmID;       // an interface of a boss
using ClassID = ZmID;           // a boss class
using ImplementationID = ZmID;  // one implementation of an interface
using PluginID = ZmID;
using WidgetID = ZmID;
using ActionID = ZmID;
using ServiceID = ZmID;
using RsrcID = ZmID;
using ChangeID = ZmID;  // the change a subject broadcasts
using ProtocolID = InterfaceID;

constexpr ZmID kInvalidID = 0;
constexpr ClassID kInvalidClass = 0;
constexpr InterfaceID kInvalidInterfaceID = 0;

// Error codes of commands and host operations: 0 is success.
using ErrorCode = int32;
constexpr ErrorCode kSuccess = 0;
constexpr ErrorCode kFailure = 1;
constexpr ErrorCode kCancel = 2;
constexpr ErrorCode kOutOfMemoryError = 3;
constexpr ErrorCode kInvalidParameterError = 4;
constexpr ErrorCode kNotFoundError = 5;
constexpr ErrorCode kFileError = 6;
constexpr ErrorCode kFormatError = 7;
constexpr ErrorCode kAlreadyExistsError = 8;
