// Document files for the tests: a minimal valid one to break in many ways,
// and one that uses every part of the format, written as Layoria writes it.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace doc_model_test {

nlohmann::json MinimalDocumentJson();
// Written in the writer's own form, so that saving it gives the same JSON.
// Its word-list dictionary names "Dictionaries/de_DE.txt".
std::string FullDocumentText();

}  // namespace doc_model_test
