/*
 * Reads, describes and streams a value held as one of several types in the variant fValue. Both
 * forms of each getter go through Convert, which copies a value of the wanted type, allows a few
 * exact conversions among numbers and booleans, and otherwise says why it refuses. The ErrorCode
 * form turns that outcome into a code, while the form that returns the value raises a debug
 * assertion naming the reason. ReadWrite puts a type tag ahead of the payload, so that reading
 * knows which transfer and setter to use.
 */
#include "host/core/ScriptData.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"

namespace {

// Convert writes its target only with kOk; under the other outcomes the caller's variable keeps
// what it had.
enum class Outcome { kOk, kEmpty, kNotConvertible, kOutOfRange, kNotIntegral, kNotZeroOrOne };

const char* Reason(Outcome o) {
  switch (o) {
    case Outcome::kOk:
      return "";
    case Outcome::kEmpty:
      return "the value is empty";
    case Outcome::kNotConvertible:
      return "no conversion";
    case Outcome::kOutOfRange:
      return "out of range";
    case Outcome::kNotIntegral:
      return "not integral";
    case Outcome::kNotZeroOrOne:
      return "neither 0 nor 1";
  }
  return "";
}

// Accepts only reals that an Int holds exactly. For int16, 12.0 gives 12, 2.5 is not integral and
// 40000.0 is out of range.
template <class Int>
Outcome IntFromReal(double r, Int* out) {
  // NaN compares false with both limits, so the range test below would not catch it.
  if (std::isnan(r)) return Outcome::kNotIntegral;
  // The range is tested before the cast because converting a double that does not fit an integer
  // type is undefined. Infinities end here too, and a value such as 40000.5 is reported for int16
  // as out of range, not as fractional.
  if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<double>(std::numeric_limits<Int>::max()))
    return Outcome::kOutOfRange;
  if (std::trunc(r) != r) return Outcome::kNotIntegral;
  *out = static_cast<Int>(r);
  return Outcome::kOk;
}

// The visitor is instantiated once per held type, and "if constexpr" drops the branches that would
// not compile for that pair. The same-type test comes first, so the later branches deal only with
// real conversions.
template <class Target, class Variant>
Outcome Convert(const Variant& v, Target* out) {
  return std::visit(
      [out](const auto& held) -> Outcome {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return Outcome::kEmpty;
        } else if constexpr (std::is_same_v<Held, Target>) {
          *out = held;
          return Outcome::kOk;
        } else if constexpr (std::is_same_v<Target, bool>) {
          // Only the integers 0 and 1 read as a boolean; 2 gives kNotZeroOrOne. A real is refused
          // even when it is 1.0, although the same 1.0 does read as an integer.
          if constexpr (std::is_same_v<Held, int16> || std::is_same_v<Held, int32>) {
            if (held != 0 && held != 1) return Outcome::kNotZeroOrOne;
            *out = held == 1;
            return Outcome::kOk;
          } else {
            return Outcome::kNotConvertible;
          }
        } else if constexpr (std::is_same_v<Target, int16> || std::is_same_v<Target, int32>) {
          if constexpr (std::is_same_v<Held, bool>) {
            *out = held ? 1 : 0;
            return Outcome::kOk;
          } else if constexpr (std::is_same_v<Held, int16> || std::is_same_v<Held, int32>) {
            // Matters when an int32 is read as int16: 40000 is refused instead of wrapping to a
            // negative number. An int16 read as int32 passes every time.
            if (held < std::numeric_limits<Target>::min() || held > std::numeric_limits<Target>::max())
              return Outcome::kOutOfRange;
            *out = static_cast<Target>(held);
            return Outcome::kOk;
          } else if constexpr (std::is_same_v<Held, double>) {
            return IntFromReal(held, out);
          } else {
            return Outcome::kNotConvertible;
          }
        } else if constexpr (std::is_same_v<Target, double>) {
          // A double represents each int16 and int32 exactly, so no range test is needed. A
          // boolean is refused here although it converts to the integer types.
          if constexpr (std::is_same_v<Held, int16> || std::is_same_v<Held, int32>) {
            *out = static_cast<double>(held);
            return Outcome::kOk;
          } else {
            return Outcome::kNotConvertible;
          }
        } else {
          // Reached for a text target when something other than text is held: numbers and booleans
          // are not formatted into strings.
          return Outcome::kNotConvertible;
        }
      },
      v);
}

// An empty value gets its own code, so a caller can tell "nothing there" from "there, but of an
// unsuitable type or value".
ErrorCode ToErrorCode(Outcome o) {
  return o == Outcome::kOk ? kSuccess : o == Outcome::kEmpty ? kNotFoundError : kInvalidParameterError;
}

std::string RealText(double r) {
  if (std::isnan(r)) return "nan";
  if (std::isinf(r)) return r > 0 ? "inf" : "-inf";
  char buffer[64];
  // Without a format argument, to_chars writes the shortest text that reads back as the same
  // double, so 0.1 gives "0.1". That form fits easily in 64 characters, hence no look at the error
  // field.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, r);
  // to_chars adds no terminating null, so the end must come from result.ptr.
  return std::string(buffer, result.ptr);
}

}  // namespace

const char* ScriptData::TypeName(ScriptDataType type) {
  switch (type) {
    case s_empty:
      return "empty";
    case s_boolean:
      return "boolean";
    case s_string:
      return "string";
    case s_int16:
      return "int16";
    case s_int32:
      return "int32";
    case s_real:
      return "real";
  }
  return "unknown";
}

std::string ScriptData::Describe() const {
  switch (GetType()) {
    case s_empty:
      return "empty";
    case s_boolean:
      return std::get<bool>(fValue) ? "boolean true" : "boolean false";
    case s_string:
      return "string \"" + std::get<WideString>(fValue).GetUTF8String() + "\"";
    case s_int16:
      return "int16 " + std::to_string(std::get<int16>(fValue));
    case s_int32:
      return "int32 " + std::to_string(std::get<int32>(fValue));
    case s_real:
      return "real " + RealText(std::get<double>(fValue));
  }
  return "unknown";
}

// Defines both forms of one getter. In the first, a null out is allowed and merely asks whether
// the value converts; on failure a non-null out receives Neutral, not its old content. The second
// returns Neutral after raising the assertion, so its caller cannot tell a failed read from a held
// value equal to Neutral. Reading int32 40000 through GetInt16 gives 0 either way, with
// kInvalidParameterError from the first form.
#define SCRIPTDATA_GETTER(Type, Name, TypeTag, Neutral)                                                             \
  ErrorCode ScriptData::Name(Type* out) const {                                                                     \
    Type value = Neutral;                                                                                           \
    const Outcome o = Convert(fValue, &value);                                                                      \
    if (out) *out = o == Outcome::kOk ? value : Neutral;                                                            \
    return ToErrorCode(o);                                                                                          \
  }                                                                                                                 \
  Type ScriptData::Name() const {                                                                                   \
    Type value = Neutral;                                                                                           \
    const Outcome o = Convert(fValue, &value);                                                                      \
    if (o == Outcome::kOk) return value;                                                                            \
    DebugAssertions::Raise(__FILE__, __LINE__,                                                                      \
                           o == Outcome::kEmpty ? std::string("ScriptData::" #Name ": the value is empty")          \
                                                : std::string("ScriptData::" #Name ": cannot read ") + Describe() + \
                                                      " as " + TypeName(TypeTag) + " (" + Reason(o) + ")");         \
    return Neutral;                                                                                                 \
  }

SCRIPTDATA_GETTER(bool, GetBoolean, s_boolean, false)
SCRIPTDATA_GETTER(WideString, GetString, s_string, WideString())
SCRIPTDATA_GETTER(int16, GetInt16, s_int16, 0)
SCRIPTDATA_GETTER(int32, GetInt32, s_int32, 0)
SCRIPTDATA_GETTER(ZmReal, GetReal, s_real, 0.0)

#undef SCRIPTDATA_GETTER

void ScriptData::ReadWrite(IZmStream* stream) {
  // A null stream leaves the held value as it was.
  if (stream == nullptr) return;
  // When writing, this carries the current type out; when reading, the transfer replaces it with
  // the stored tag. The numbers of ScriptDataType are therefore part of the stored format, and
  // renumbering them would make existing data read wrongly.
  int16 type = GetType();
  stream->XferInt16(type);
  if (stream->IsReading()) {
    switch (type) {
      case s_empty:
        SetEmpty();
        break;
      case s_boolean: {
        bool v = false;
        stream->XferBool(v);
        SetBoolean(v);
        break;
      }
      case s_string: {
        WideString v;
        stream->XferWideString(v);
        SetString(v);
        break;
      }
      case s_int16: {
        int16 v = 0;
        stream->XferInt16(v);
        SetInt16(v);
        break;
      }
      case s_int32: {
        int32 v = 0;
        stream->XferInt32(v);
        SetInt32(v);
        break;
      }
      case s_real: {
        double v = 0;
        stream->XferReal(v);
        SetReal(v);
        break;
      }
      default:
        // With an unknown tag the length of the payload is unknown too, so it cannot be skipped
        // and the stream is marked as failed.
        stream->SetError(kFormatError);
        SetEmpty();
        break;
    }
    // Drops a value whose transfer failed, so that a default or half-read value does not pass for
    // real data.
    if (stream->HasError()) SetEmpty();
    return;
  }
  // The payload must use the same transfer call per type as the reading cases above. An empty
  // value matches no branch and consists of the tag alone.
  std::visit(
      [stream](auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, bool>)
          stream->XferBool(held);
        else if constexpr (std::is_same_v<Held, WideString>)
          stream->XferWideString(held);
        else if constexpr (std::is_same_v<Held, int16>)
          stream->XferInt16(held);
        else if constexpr (std::is_same_v<Held, int32>)
          stream->XferInt32(held);
        else if constexpr (std::is_same_v<Held, double>)
          stream->XferReal(held);
      },
      fValue);
}
