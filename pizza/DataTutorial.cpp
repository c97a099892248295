/*
 * Checks that the tutorial texts shown in banners are filled in and gives the whole set its JSON
 * form.
 */
#include "pizza/DataTutorial.h"

#include "engine/JsonRecord.h"

namespace Quelt::PizzaMode {

std::optional<std::string> DataTutorial::Validate(const DataTutorial& data) {
  // Pairs each field's name with a pointer to its text, so the loop can name the empty one without
  // copying strings. A new banner text has to be added here to be checked; the fields left out may
  // stay empty.
  const std::pair<const char*, const std::string*> shown[] = {{"txtFirstDough", &data.txtFirstDough},
                                                               {"txtTutPeperoni", &data.txtTutPeperoni},
                                                               {"txtSauce", &data.txtSauce},
                                                               {"txtPreCut", &data.txtPreCut},
                                                               {"txtBox", &data.txtBox}};
  for (const auto& [name, text] : shown)
    if (text->empty()) return std::string(name) + ": must not be empty (a banner shows it)";
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(DataTutorial, txtTutPeperoni, txtFirstJoin, txtFirstCutomer, txtFirstDough, txtSauce, txtPreCut,
                   txtBox, txtEndgame, txtWaitNextDay)

}  // namespace Quelt::PizzaMode
