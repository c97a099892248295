#pragma once
// The data controllers by class name, for the start-up and the clearing of
// data: each registers an init routine and a clear-data routine. The game
// manager walks its fixed order by name; a name with no registration is logged
// and skipped. Higher layers register their controllers through a function of
// their own (RegisterBurgerControllers(), RegisterMetaControllers()) called by
// the game's composition code. The registrations belong to the current runtime.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/IController.h"
#include "engine/Routine.h"
#include "engine/TypeName.h"

class ControllerRegistry {
 public:
  using RoutineFactory = std::function<engine::Routine()>;

  // Registers (or replaces) the routines under `name`.
  static void Register(const std::string& name, RoutineFactory init, RoutineFactory clear);
  // Registers T's IEInit and IEClearData under T's class name.
  template <typename T>
  static void Register() {
    RoutineFactory init = [] { return IController<T>::Instance().IEInit(); };
    RoutineFactory clear = [] { return IController<T>::Instance().IEClearData(); };
    Register(std::string(engine::TypeName<T>()), std::move(init), std::move(clear));
  }
  static bool Has(const std::string& name);
  // Registered names, sorted.
  static std::vector<std::string> Names();
  static void Unregister(const std::string& name);
  static void Clear();

  // Runs the named controller's load or clear to its end; an unknown name is
  // logged as an error and ends at once.
  static engine::Routine IEInit(std::string name);
  static engine::Routine IEClearData(std::string name);
};
