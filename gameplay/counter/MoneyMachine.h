#pragma once
// The counter's cash register: shows each change of the kitchen's coin
// counter as a rising label (green gains with flying coins, red losses) and a
// little squash, except while the kitchen is in front (Cooking).
#include "engine/Math.h"
#include "engine/Object.h"
#include "gameplay/counter/WorldText.h"

class MoneyMachine : public engine::Component {
 public:
  engine::Ref<WorldText> txtMoney;                  // the label of a change
  engine::Ref<engine::GameObject> flyingCoinParent;  // where flying coins start
  engine::Vector2 startPos;                         // the label's local position at start

  void AddMoney(int money);

 protected:
  void Start() override;
  // The label shows `money` (green "+n" or red) and the register squashes;
  // the label rises and fades once the squash is done.
  void ShowChange(int money);

 private:
  void ShowLabel();
};
