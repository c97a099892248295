/*
 * Picks the backend on every call: a registered fake wins even while an HTTPManager exists.
 */
#include "app/data/ICommonDataBackend.h"

#include "app/backend/HTTPCommonDataBackend.h"
#include "app/backend/HTTPManager.h"
#include "engine/Services.h"

ICommonDataBackend* CommonDataBackend::Get() {
  engine::Services& services = engine::Services::Current();
  if (ICommonDataBackend* fake = services.Find<ICommonDataBackend>()) return fake;
  if (!HTTPManager::Instance()) return nullptr;
  // Get keeps one client in the runtime's services, so the caller must not delete the pointer.
  return &services.Get<HTTPCommonDataBackend>();
}

void CommonDataBackend::Set(std::shared_ptr<ICommonDataBackend> fake) {
  engine::Services::Current().Set<ICommonDataBackend>(std::move(fake));
}
