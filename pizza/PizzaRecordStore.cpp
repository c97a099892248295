/*
 * Copies the unreadable text to a second key, because the next save of the fresh record overwrites
 * the original one.
 */
#include "pizza/PizzaRecordStore.h"

#include "engine/Log.h"

namespace Quelt::PizzaMode {

void SetAsideCorruptRecord(const std::string& key, const std::string& text, const std::string& error) {
  const std::string aside = key + ".corrupt";
  LocalData::SaveLocalData(aside, text);
  engine::Log::Error("Saved record \"" + key + "\" could not be read (" + error + "); it is kept as \"" + aside +
                     "\" and a fresh record is used");
}

}  // namespace Quelt::PizzaMode
