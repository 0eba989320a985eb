// ScriptData: a typed value (rule data parameters, choice lists, ranges).
//
// It holds nothing (s_empty) or one value of one of the types below.
// Reading a value as another type converts when that is lossless:
//
//   read as   | from boolean | int16        | int32          | real                           | string | empty
//   ----------+--------------+--------------+----------------+--------------------------------+--------+------
//   boolean   | yes          | 0/1 only     | 0/1 only       | no                             | no     | no
//   int16     | 0/1          | yes          | in range       | integral and in range          | no     | no
//   int32     | 0/1          | yes          | yes            | integral and in range          | no     | no
//   real      | no           | yes          | yes            | yes                            | no     | no
//   string    | no           | no           | no             | no                             | yes    | no
//
// The value form (GetInt32 ()) raises a debug assertion naming the operation,
// the held value and the reason ("ScriptData::GetInt16: cannot read int32
// 70000 as int16 (out of range)") and returns the neutral value (false, 0,
// 0.0, empty string). The error-code form (GetInt32 (&out)) raises nothing:
// it returns kSuccess, kNotFoundError for an empty value, or
// kInvalidParameterError for a conversion that would lose something, and
// then sets *out to the neutral value.
//
// Equality: same type and same value (an int16 5 is not an int32 5).
#pragma once

#include <string>
#include <variant>

#include "host/core/HostAPI.h"
#include "host/core/WideString.h"
#include "host/core/ZmReal.h"
#include "host/core/ZmTypes.h"

class IZmStream;

class HOST_API ScriptData {
 public:
  enum ScriptDataType : int16 { s_empty = 0, s_boolean = 1, s_string = 2, s_int16 = 3, s_int32 = 4, s_real = 5 };

  ScriptData() = default;
  explicit ScriptData(bool value) : fValue(value) {}
  explicit ScriptData(int16 value) : fValue(value) {}
  explicit ScriptData(int32 value) : fValue(value) {}
  explicit ScriptData(ZmReal value) : fValue(value) {}
  explicit ScriptData(const WideString& value) : fValue(value) {}
  explicit ScriptData(const char* utf8) : fValue(WideString(utf8)) {}
  explicit ScriptData(const char16_t* utf16) : fValue(WideString(utf16)) {}
  // No other pointer may silently become a boolean.
  template <class T>
  ScriptData(T*) = delete;

  ScriptDataType GetType() const { return static_cast<ScriptDataType>(fValue.index()); }
  bool IsEmpty() const { return GetType() == s_empty; }

  void SetBoolean(bool value) { fValue = value; }
  void SetString(const WideString& value) { fValue = value; }
  void SetInt16(int16 value) { fValue = value; }
  void SetInt32(int32 value) { fValue = value; }
  void SetReal(ZmReal value) { fValue = value; }
  void SetZmReal(ZmReal value) { fValue = value; }
  void SetEmpty() { fValue = std::monostate(); }
  void clear() { SetEmpty(); }

  bool GetBoolean() const;
  WideString GetString() const;
  int16 GetInt16() const;
  int32 GetInt32() const;
  ZmReal GetReal() const;
  ZmReal GetZmReal() const { return GetReal(); }

  ErrorCode GetBoolean(bool* out) const;
  ErrorCode GetString(WideString* out) const;
  ErrorCode GetInt16(int16* out) const;
  ErrorCode GetInt32(int32* out) const;
  ErrorCode GetReal(ZmReal* out) const;

  // "empty", "boolean true", "string \"abc\"", "int16 5", "int32 -7", "real 2.5".
  std::string Describe() const;
  // "empty", "boolean", "string", "int16", "int32", "real"; "unknown" otherwise.
  static const char* TypeName(ScriptDataType type);

  // Persistence: the type as an int16, then the value in its own form (for a
  // string, XferWideString). An unknown type read sets kFormatError on the
  // stream and gives an empty value.
  void ReadWrite(IZmStream* stream);

  friend bool operator==(const ScriptData& a, const ScriptData& b) { return a.fValue == b.fValue; }

 private:
  // The order of the alternatives is the order of ScriptDataType.
  std::variant<std::monostate, bool, WideString, int16, int32, ZmReal> fValue;
};

using ScriptDataType = ScriptData::ScriptDataType;
