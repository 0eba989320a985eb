// ScriptData: typed values, checked conversions and their assertions, JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/core/DebugAssert.h"
#include "host/core/ScriptData.h"
#include "layoria/core/ScriptDataJson.h"

namespace core_values_test {

namespace {

// Selects which getter of ScriptData a case calls, through Read and ReadValue.
enum class As { kBoolean, kInt16, kInt32, kReal, kString };

// Both getter forms are checked against one row: code belongs to the form that returns an error
// code, assertion to the form that returns the value. For strings, expected holds the number of
// characters.
struct ConversionCase {
  ScriptData value;
  As as;
  ErrorCode code;
  double expected;        // numbers and booleans (1/0)
  const char* assertion;  // the assertion of the value form, or null
};

// Calls the form that returns an error code and widens its result to double, so one table can
// serve every type. For strings the result goes to text and number becomes 0.
ErrorCode Read(const ScriptData& d, As as, double* number, WideString* text) {
  switch (as) {
    case As::kBoolean: {
      // Starts true, and the numbers below start at 1, so the 0 expected from a failed read shows
      // that the getter itself wrote it.
      bool b = true;
      ErrorCode e = d.GetBoolean(&b);
      *number = b ? 1 : 0;
      return e;
    }
    case As::kInt16: {
      int16 v = 1;
      ErrorCode e = d.GetInt16(&v);
      *number = v;
      return e;
    }
    case As::kInt32: {
      int32 v = 1;
      ErrorCode e = d.GetInt32(&v);
      *number = v;
      return e;
    }
    case As::kReal: {
      double v = 1;
      ErrorCode e = d.GetReal(&v);
      *number = v;
      return e;
    }
    case As::kString: {
      ErrorCode e = d.GetString(text);
      *number = 0;
      return e;
    }
  }
  // Not reached for the listed enumerators, but the function needs a return value on this path.
  return kFailure;
}

// Calls the form that returns the value, which reports a failure by raising an assertion. A double
// holds every int32 exactly, so the comparison loses nothing.
double ReadValue(const ScriptData& d, As as) {
  switch (as) {
    case As::kBoolean:
      return d.GetBoolean() ? 1 : 0;
    case As::kInt16:
      return d.GetInt16();
    case As::kInt32:
      return d.GetInt32();
    case As::kReal:
      return d.GetReal();
    case As::kString:
      // Strings are reduced to their length, so "abc" reads as 3 and a failed read as 0.
      return static_cast<double>(d.GetString().CharCount());
  }
  return -1;
}

// A conversion succeeds when nothing is lost. Integers read as booleans if they are 0 or 1, and
// narrow if they fit; reals read as integers if they are whole and in range. Reals and booleans do
// not convert to each other, and strings convert to no other type. Reading an empty value gives
// kNotFoundError, other refusals kInvalidParameterError.
TEST(ScriptDataTest, ConvertsWhereLossless) {
  const ConversionCase cases[] = {
      // boolean
      {ScriptData(true), As::kBoolean, kSuccess, 1, nullptr},
      {ScriptData(true), As::kInt32, kSuccess, 1, nullptr},
      {ScriptData(false), As::kInt16, kSuccess, 0, nullptr},
      {ScriptData(true), As::kReal, kInvalidParameterError, 0,
       "ScriptData::GetReal: cannot read boolean true as real (no conversion)"},
      {ScriptData(true), As::kString, kInvalidParameterError, 0,
       "ScriptData::GetString: cannot read boolean true as string (no conversion)"},
      // int16
      {ScriptData(int16{-7}), As::kInt16, kSuccess, -7, nullptr},
      {ScriptData(int16{-7}), As::kInt32, kSuccess, -7, nullptr},
      {ScriptData(int16{300}), As::kReal, kSuccess, 300, nullptr},
      {ScriptData(int16{1}), As::kBoolean, kSuccess, 1, nullptr},
      {ScriptData(int16{2}), As::kBoolean, kInvalidParameterError, 0,
       "ScriptData::GetBoolean: cannot read int16 2 as boolean (neither 0 nor 1)"},
      // int32
      {ScriptData(int32{70000}), As::kInt32, kSuccess, 70000, nullptr},
      {ScriptData(int32{70000}), As::kReal, kSuccess, 70000, nullptr},
      {ScriptData(int32{-32768}), As::kInt16, kSuccess, -32768, nullptr},
      {ScriptData(int32{70000}), As::kInt16, kInvalidParameterError, 0,
       "ScriptData::GetInt16: cannot read int32 70000 as int16 (out of range)"},
      {ScriptData(int32{0}), As::kBoolean, kSuccess, 0, nullptr},
      {ScriptData(int32{-1}), As::kBoolean, kInvalidParameterError, 0,
       "ScriptData::GetBoolean: cannot read int32 -1 as boolean (neither 0 nor 1)"},
      // real
      {ScriptData(2.5), As::kReal, kSuccess, 2.5, nullptr},
      {ScriptData(300.0), As::kInt32, kSuccess, 300, nullptr},
      {ScriptData(-300.0), As::kInt16, kSuccess, -300, nullptr},
      {ScriptData(2.5), As::kInt32, kInvalidParameterError, 0,
       "ScriptData::GetInt32: cannot read real 2.5 as int32 (not integral)"},
      {ScriptData(3e9), As::kInt32, kInvalidParameterError, 0,
       "ScriptData::GetInt32: cannot read real 3e+09 as int32 (out of range)"},
      {ScriptData(40000.0), As::kInt16, kInvalidParameterError, 0,
       "ScriptData::GetInt16: cannot read real 40000 as int16 (out of range)"},
      {ScriptData(std::numeric_limits<double>::quiet_NaN()), As::kInt32, kInvalidParameterError, 0,
       "ScriptData::GetInt32: cannot read real nan as int32 (not integral)"},
      {ScriptData(1.0), As::kBoolean, kInvalidParameterError, 0,
       "ScriptData::GetBoolean: cannot read real 1 as boolean (no conversion)"},
      // string
      {ScriptData("12"), As::kInt32, kInvalidParameterError, 0,
       "ScriptData::GetInt32: cannot read string \"12\" as int32 (no conversion)"},
      {ScriptData("abc"), As::kString, kSuccess, 3, nullptr},
      // empty
      {ScriptData(), As::kInt32, kNotFoundError, 0, "ScriptData::GetInt32: the value is empty"},
      {ScriptData(), As::kBoolean, kNotFoundError, 0, "ScriptData::GetBoolean: the value is empty"},
      {ScriptData(), As::kString, kNotFoundError, 0, "ScriptData::GetString: the value is empty"},
  };
  for (const auto& c : cases) {
    // The target type appears in the trace as its enumerator number, for example 2 for kInt32.
    SCOPED_TRACE(c.value.Describe() + " as " + std::to_string(static_cast<int>(c.as)));
    DebugAssertions::Clear();
    double number = -1;
    // Nine characters, so a failed string read must clear the text to meet the expected length of
    // 0.
    WideString text("unchanged");
    // The error-code form has to run first: the count of 0 checked next would be spoilt by an
    // assertion from the value form.
    EXPECT_EQ(Read(c.value, c.as, &number, &text), c.code);
    EXPECT_EQ(DebugAssertions::Count(), 0u) << "the error-code form raises nothing";
    if (c.as == As::kString) {
      EXPECT_EQ(text.CharCount(), static_cast<int32>(c.expected));
    } else {
      EXPECT_EQ(number, c.expected);
    }
    // The value form must give the same result as the error-code form, including 0, false or an
    // empty string on failure.
    const double value = ReadValue(c.value, c.as);
    EXPECT_EQ(value, c.expected);
    if (c.assertion) {
      EXPECT_TRUE(DebugAssertions::WasRaised(c.assertion))
          << (DebugAssertions::Recorded().empty() ? std::string("none") : DebugAssertions::Recorded().back().fText);
      // Exactly one, so a failed conversion may not report itself twice, for instance through a
      // getter that calls another.
      EXPECT_EQ(DebugAssertions::Count(), 1u);
    } else {
      EXPECT_EQ(DebugAssertions::Count(), 0u);
    }
  }
  DebugAssertions::Clear();
}

TEST(ScriptDataTest, TypesSettersAndEquality) {
  // One object passes through all the types, so each setter must replace the type as well as the
  // value left by the one before.
  ScriptData d;
  EXPECT_EQ(d.GetType(), ScriptData::s_empty);
  EXPECT_TRUE(d.IsEmpty());
  d.SetBoolean(true);
  EXPECT_EQ(d.GetType(), ScriptData::s_boolean);
  d.SetInt16(5);
  EXPECT_EQ(d.GetType(), ScriptData::s_int16);
  d.SetInt32(5);
  EXPECT_EQ(d.GetType(), ScriptData::s_int32);
  d.SetZmReal(5.0);
  EXPECT_EQ(d.GetType(), ScriptData::s_real);
  EXPECT_EQ(d.GetZmReal(), 5.0);
  d.SetString(WideString("x"));
  EXPECT_EQ(d.GetType(), ScriptData::s_string);
  d.SetEmpty();
  EXPECT_EQ(d.GetType(), ScriptData::s_empty);

  EXPECT_EQ(ScriptData(int32{5}), ScriptData(int32{5}));
  // Equality compares the type first and foremost: the number 5 as int16, int32 and real gives
  // three unequal values, though each can be read as the others.
  EXPECT_FALSE(ScriptData(int16{5}) == ScriptData(int32{5}));
  EXPECT_FALSE(ScriptData(5.0) == ScriptData(int32{5}));
  // A char pointer builds a string value, not a boolean, which the built-in pointer conversion
  // would otherwise allow.
  EXPECT_EQ(ScriptData("a"), ScriptData(WideString("a")));
  EXPECT_EQ(ScriptData(), ScriptData());
  EXPECT_FALSE(ScriptData(true) == ScriptData(false));
  ScriptDataType t = ScriptData(2.0).GetType();
  EXPECT_EQ(t, ScriptData::s_real);
}

TEST(ScriptDataTest, Describes) {
  EXPECT_EQ(ScriptData().Describe(), "empty");
  EXPECT_EQ(ScriptData(false).Describe(), "boolean false");
  EXPECT_EQ(ScriptData("ab").Describe(), "string \"ab\"");
  EXPECT_EQ(ScriptData(int16{-3}).Describe(), "int16 -3");
  EXPECT_EQ(ScriptData(int32{9}).Describe(), "int32 9");
  // Written in short decimal form, not with all the digits of the stored double. The conversion
  // assertions quote values in this same form.
  EXPECT_EQ(ScriptData(0.1).Describe(), "real 0.1");
  EXPECT_STREQ(ScriptData::TypeName(ScriptData::s_int16), "int16");
}

TEST(ScriptDataTest, JsonRoundTrip) {
  // Takes in the limits of the integer types, a character outside the basic Unicode plane, and
  // infinity, for which JSON has no number, so the encoding has to carry it in another way.
  const ScriptData values[] = {ScriptData(),
                               ScriptData(true),
                               ScriptData(false),
                               ScriptData("h\xC3\xA9 \xF0\x9F\x98\x80"),
                               ScriptData(int16{-32768}),
                               ScriptData(int16{32767}),
                               ScriptData(int32{-2147483647 - 1}),
                               ScriptData(0.1),
                               ScriptData(1e300),
                               ScriptData(std::numeric_limits<double>::infinity())};
  for (const ScriptData& v : values) {
    SCOPED_TRACE(v.Describe());
    const nlohmann::json json = layoria::ScriptDataJson::ToJson(v);
    ScriptData back;
    std::string error;
    // Goes through text with dump and parse, since a value may survive in the json object and
    // still be lost when written out.
    ASSERT_TRUE(layoria::ScriptDataJson::FromJson(nlohmann::json::parse(json.dump()), &back, &error)) << error;
    // Because equality includes the type, an int16 has to come back as int16 and not as a wider
    // integer.
    EXPECT_EQ(back, v);
  }
  // NaN is unequal to itself, so it cannot join the loop above and is checked with isnan. This
  // call also shows that the error argument may be left out.
  ScriptData nan;
  ASSERT_TRUE(layoria::ScriptDataJson::FromJson(layoria::ScriptDataJson::ToJson(ScriptData(std::nan(""))), &nan));
  EXPECT_TRUE(std::isnan(nan.GetReal()));
  // Pins the written form: the type name is stored beside the value, which lets FromJson tell
  // int16 from int32.
  EXPECT_EQ(layoria::ScriptDataJson::ToJson(ScriptData(int16{5})).dump(), R"({"type":"int16","value":5})");
}

TEST(ScriptDataTest, JsonRefusesBadInput) {
  // The texts are all valid JSON, so refusal must come from FromJson and not from the parser. They
  // cover a wrong outer shape, a missing type or value, an unknown type, a value of the wrong
  // kind, a stray value for "empty", and numbers out of range: 40000 exceeds 32767, and 2147483648
  // is one above the int32 limit.
  const char* bad[] = {
      R"([])",
      R"({"value":1})",
      R"({"type":"int16","value":40000})",
      R"({"type":"int32","value":2147483648})",
      R"({"type":"int32","value":1.5})",
      R"({"type":"boolean","value":1})",
      R"({"type":"string","value":5})",
      R"({"type":"real","value":"x"})",
      R"({"type":"real"})",
      R"({"type":"empty","value":0})",
      R"({"type":"int64","value":1})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Starts with a known value, so that any write before the refusal shows in the last check.
    ScriptData out(int32{7});
    std::string error;
    EXPECT_FALSE(layoria::ScriptDataJson::FromJson(nlohmann::json::parse(text), &out, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(out, ScriptData(int32{7}));  // untouched
  }
}

}  // namespace

}  // namespace core_values_test
