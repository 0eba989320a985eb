// Every reader of outside JSON refuses hostile text with a message, never
// with an exception or a crash.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "layoria/core/Preferences.h"
#include "layoria/core/ResourceFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/JsonFileParser.h"
#include "layoria/preflight/ProfileJson.h"

namespace {

// Each reader: true when it refused, with |error| set.
struct Reader {
  const char* fName;
  const char* fFile;  // that it names in its messages
  // Fits readers that report in different ways, by exception, by bool or by an empty optional, to
  // one shape, so that one loop can test them.
  std::function<bool(const std::string& text, std::string* error)> fRefuses;
};

const Reader kReaders[] = {
    {"document", "hostile.lydoc", [](const std::string& text, std::string* error) {
       // This parser throws on bad text, so its one expected exception becomes a refusal here. An
       // exception of another type passes through and fails the no-throw check in the test.
       try {
         layoria::doc::JsonFileParser::Parse(text, "hostile.lydoc");
         return false;
       } catch (const layoria::doc::DocumentFileError& e) {
         *error = e.what();
         return true;
       }
     }},
    {"profile", "hostile.lyprofile", [](const std::string& text, std::string* error) {
       nlohmann::json out;
       return !layoria::preflight::ProfileJson::Parse(text, "hostile.lyprofile", &out, error);
     }},
    {"preferences", "preferences.json", [](const std::string& text, std::string* error) {
       std::map<std::string, ScriptData> values;
       return !layoria::Preferences::Parse(text, "preferences.json", &values, error);
     }},
    {"resources", "hostile.lyrsrc", [](const std::string& text, std::string* error) {
       return !layoria::ResourceFile::ParseText(text, "hostile.lyrsrc", error).has_value();
     }},
};

TEST(HostileInput, EveryReaderRefusesWithAMessage) {
  const std::pair<const char*, std::string> inputs[] = {
      {"a number too large", "1e400"},
      {"a negative number too large", "[-1e400]"},
      {"a number too large in an object", R"({"format": "x", "version": 1e999})"},
      {"arrays nested 100000 deep", std::string(100000, '[') + std::string(100000, ']')},
      {"objects nested 100000 deep", [] {
         std::string text;
         // Each level opens with {"a": and the closing braces match, so the text is well formed
         // and its depth is the one ground for refusing it.
         for (int i = 0; i < 100000; ++i) text += "{\"a\":";
         return text + "1" + std::string(100000, '}');
       }()},
      {"not UTF-8", "\"\xFF\""},
      {"cut short", "{\"a\": [1, 2"},
      {"empty", ""},
  };
  for (const Reader& reader : kReaders)
    for (const auto& [what, text] : inputs) {
      std::string error;
      // Stays false when the reader throws, so the check below fails as well. Both variables are
      // new for each input, so a message from an earlier one cannot pass for this one's.
      bool refused = false;
      EXPECT_NO_THROW(refused = reader.fRefuses(text, &error)) << reader.fName << ", " << what;
      EXPECT_TRUE(refused) << reader.fName << ", " << what;
      // A message that leaves out the file name fails, and so does an empty one.
      EXPECT_NE(error.find(reader.fFile), std::string::npos) << reader.fName << ", " << what << ": " << error;
    }
}

}  // namespace
