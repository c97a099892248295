#pragma once
// The burger kitchen's one registration entry, called by the game's
// composition before the start-up runs: its data controllers (in start-up
// order), its configuration assets with their checks, its vocabulary for the
// layers below and the day plans' order count for the achievements. The
// kitchen loop's view of the boosters and the tutorial is the burger kitchen
// manager's own (GameplayBurger registers it while its scene lasts).
#include <optional>
#include <string>

namespace engine {
class Runtime;
}
class DataCustomer;

void RegisterBurgerLayer(engine::Runtime& rt);

// The data controllers alone, for tests of the records.
void RegisterBurgerControllers();
// The names the layers below key by: the boosters the wallet counts (with
// their texts) and the ingredients the achievements count.
void RegisterBurgerVocabulary();

// What the day generator needs of the customers: price weights above 0 and at
// least two customers besides Dog_Chef. The error names the file and entry.
std::optional<std::string> CheckBurgerCustomers(const DataCustomer& customers);
