/*
 * Maps names to pairs of routine factories kept in the current runtime's services, and runs one of
 * the pair on request. Registration only stores the factories; the controller's routine is created
 * when IEInit or IEClearData is awaited under that name.
 */
#include "app/data/ControllerRegistry.h"

#include <map>

#include "engine/Log.h"
#include "engine/Services.h"

namespace {
struct Entry {
  ControllerRegistry::RoutineFactory init;
  ControllerRegistry::RoutineFactory clear;
};

struct Entries_ {
  std::map<std::string, Entry> entries;
};
std::map<std::string, Entry>& Entries() { return engine::Services::Current().Get<Entries_>().entries; }

const Entry* Find(const std::string& name) {
  auto it = Entries().find(name);
  return it == Entries().end() ? nullptr : &it->second;
}
}  // namespace

void ControllerRegistry::Register(const std::string& name, RoutineFactory init, RoutineFactory clear) {
  // Assigning through the index replaces both routines of an existing name together.
  Entries()[name] = Entry{std::move(init), std::move(clear)};
}

bool ControllerRegistry::Has(const std::string& name) { return Find(name) != nullptr; }

std::vector<std::string> ControllerRegistry::Names() {
  std::vector<std::string> out;
  for (const auto& [name, entry] : Entries()) out.push_back(name);
  return out;
}

void ControllerRegistry::Unregister(const std::string& name) { Entries().erase(name); }

void ControllerRegistry::Clear() { Entries().clear(); }

// The name is taken by value because the coroutine may outlive the caller's string.
engine::Routine ControllerRegistry::IEInit(std::string name) {
  const Entry* entry = Find(name);
  if (!entry || !entry->init) {
    engine::Log::Error("Data controller \"" + name + "\" is not registered; its load is skipped");
    co_return;
  }
  // The entry is not read after this call, so removing the name during the await leaves no
  // dangling pointer in use here.
  engine::Routine routine = entry->init();
  co_await std::move(routine);
}

engine::Routine ControllerRegistry::IEClearData(std::string name) {
  const Entry* entry = Find(name);
  if (!entry || !entry->clear) {
    engine::Log::Error("Data controller \"" + name + "\" is not registered; its clearing is skipped");
    co_return;
  }
  engine::Routine routine = entry->clear();
  co_await std::move(routine);
}
