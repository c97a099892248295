#pragma once
// The developer scene "pizza-stations": the pizza kitchen's stations on
// their two tables with the kitchen manager, the progress and tutorial
// keepers, the banner and the focus mask, and a stand-in for the order flow
// that starts a pizza (Empty) once the kitchen is up and, after a boxed
// pizza has left, the next one (Order, then Empty). The progress has every
// ingredient unlocked, the tutorial done and coins to spend.
//
// Scripted variants play a pizza through the stations with pointer input as
// a player would (PizzaScript) and stop at a moment worth a picture, where
// game time then stands still:
//   "pizza-stations-rolling"  the dough half rolled
//   "pizza-stations-sauce"    sauce being painted
//   "pizza-stations-oven"     the pizza on the oven's conveyor
//   "pizza-stations-box"      a cut pizza in its box
// "pizza-stations-play" plays two pizzas; "pizza-stations-tutorial" one with
// the tutorial of a new player running.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pizza/PizzaEnums.h"

namespace engine {
class Runtime;
}

inline constexpr const char* kPizzaStationsScene = "pizza-stations";

void RegisterPizzaStationsScene(engine::Runtime& rt);

namespace pizza_dev {

// Where a scripted pizza stops.
enum class EScriptStop { None, HalfRolled, Painting, OnRail, Boxed, Done };

// Plays pizzas through the stations with the pointer, step by step, one
// input event per frame, reading station positions as they are (the view
// scrolls). Each pizza: a dough ball onto the dough, rolled with the pin,
// sauce and cheese painted, four pepperoni pieces, the board to the oven,
// the baked pizza to the cutting board, four cuts, a folded box onto the
// spot, the pizza into the box.
class PizzaScript : public engine::Component {
 public:
  int pizzas = 1;  // pizzas to make
  EScriptStop stopAt = EScriptStop::None;
  bool Finished() const { return finished_; }
  bool Stopped() const { return stopped_; }
  int PizzasMade() const { return made_; }
  // Called when a pizza starts (the kitchen has slid in, Empty), with its
  // number from 0, and when it has been boxed and has left.
  std::function<void(int index)> onPizzaStart;
  std::function<void(int made)> onPizzaDone;

 protected:
  void Start() override;
  // The pointer events of this frame go out after the frame's tweens ran,
  // as a device's events come between two frames.
  void LateUpdate() override;

 private:
  engine::Routine IEPlay();
  engine::Routine IEOnePizza();
  bool stopped_ = false;
  bool finished_ = false;
  int made_ = 0;
};

// Puts the pointer down, moves it and lifts it at world points (sent at the
// end of the frame by the running PizzaScript, at once without one).
void PointerDown(engine::Vector2 world);
void PointerMove(engine::Vector2 world);
void PointerUp(engine::Vector2 world);

}  // namespace pizza_dev
