/*
 * Looks the kitchen hook up on each call; the returned pointer carries no ownership, so callers
 * ask again instead of keeping it.
 */
#include "app/startup/SceneHooks.h"

#include "engine/Services.h"

IKitchenStartup* SceneHooks::Kitchen() { return engine::Services::Current().Find<IKitchenStartup>(); }
void SceneHooks::SetKitchen(std::shared_ptr<IKitchenStartup> hook) {
  engine::Services::Current().Set<IKitchenStartup>(std::move(hook));
}
