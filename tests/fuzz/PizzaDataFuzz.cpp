// The pizza kitchen's data: its configuration assets (read as
// Assets::LoadAsset reads them) and its own saved records (read as the
// kitchen reads them from the store). The first byte picks which.
//  - an asset loads or fails naming its file; what loads writes a text that
//    loads and validates again to the same value;
//  - a stored record loads, or is set aside under "<key>.corrupt" (as it was
//    stored) and a fresh record is used; what loads saves and loads again to
//    the same value.
#include <string>

#include "app/data/LocalData.h"
#include "pizza/BoosterCachedData.h"
#include "pizza/DataBooster.h"
#include "pizza/DataIngredient.h"
#include "pizza/DataPizzaConvensation.h"
#include "pizza/DataPizzaCustomer.h"
#include "pizza/DataTutorial.h"
#include "pizza/PizzaCachedData.h"
#include "pizza/PizzaRecordStore.h"
#include "pizza/TutorialPizzaData.h"
#include "tests/fuzz/FuzzConfig.h"

namespace {

template <typename T>
void CheckRecord(const std::string& text) {
  using namespace Quelt::PizzaMode;
  const std::string key = "fuzz_pizza_record";
  const std::string aside = key + ".corrupt";
  LocalData::SaveLocalData(aside, "");
  LocalData::SaveLocalData(key, text);
  const T loaded = LoadPizzaRecord<T>(key);
  const std::string setAside = LocalData::GetLocalData(aside);
  const std::string written = engine::RecordToJsonText(loaded);
  if (!setAside.empty()) {
    FUZZ_CHECK(setAside == text, "a corrupt record was not set aside as it was stored");
    FUZZ_CHECK(written == engine::RecordToJsonText(T{}), "a corrupt record did not give a fresh one");
  }
  SavePizzaRecord(key, loaded);
  LocalData::SaveLocalData(aside, "");
  const T again = LoadPizzaRecord<T>(key);
  FUZZ_CHECK(LocalData::GetLocalData(aside).empty(), "a saved record does not load\n" + written);
  FUZZ_CHECK(engine::RecordToJsonText(again) == written, "a saved record loads to another value\n" + written);
}

}  // namespace

void fuzz::PizzaData(const uint8_t* data, size_t size) {
  Setup();
  if (size == 0) return;
  using namespace Quelt::PizzaMode;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 8) {
    case 0: CheckAsset<DataTutorial>(text); break;
    case 1: CheckAsset<DataPizzaConvensation>(text); break;
    case 2: CheckAsset<Quelt::PizzaMode::DataBooster>(text); break;
    case 3: CheckAsset<DataIngredient>(text); break;
    case 4: CheckAsset<DataPizzaCustomer>(text); break;
    case 5: CheckRecord<PizzaCachedData>(text); break;
    case 6: CheckRecord<BoosterCachedData>(text); break;
    default: CheckRecord<TutorialPizzaData>(text); break;
  }
}
