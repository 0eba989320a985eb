// IBookPrintData of kBookBoss: the book's print settings.
#include <variant>

#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/doc/IBookPrintData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/objects/BookShelf.h"

namespace layoria::doc {
namespace {

// Reads the print settings straight from the book's model; this class offers no way to change
// them.
class BookPrintData final : public CZmUnknown<IBookPrintData> {
public:
  explicit BookPrintData(IZmUnknown* boss) : CZmUnknown<IBookPrintData>(boss) {}

  // The names come in the iteration order of the model's container. A book the shelf does not know
  // gives an empty list, as does one without settings.
  std::vector<WideString> GetSettingNames() const override {
    std::vector<WideString> names;
    if (const Book* model = Model())
      for (const auto& [name, value] : model->print.values) names.emplace_back(name);
    return names;
  }
  // An unknown name and a missing model both give an empty ScriptData.
  ScriptData GetSetting(const WideString& name) const override {
    const Book* model = Model();
    const PrintValue* value = model ? model->print.Find(name.GetUTF8String()) : nullptr;
    if (!value) return ScriptData();
    if (const bool* flag = std::get_if<bool>(value)) return ScriptData(*flag);
    if (const double* number = std::get_if<double>(value)) return ScriptData(static_cast<ZmReal>(*number));
    // std::get throws if the value holds another alternative, so a type added to PrintValue needs
    // its own branch before this line.
    return ScriptData(WideString(std::get<std::string>(*value)));
  }

private:
  const Book* Model() const {
    BookShelf* shelf = BookShelf::Current();
    return shelf ? shelf->GetModel(::GetDataBase(this)) : nullptr;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(BookPrintData, kBookPrintDataImpl);

}  // namespace layoria::doc
