#include "app/data/ICommonDataBackend.h"

namespace {
std::shared_ptr<ICommonDataBackend>& Backend() {
  static std::shared_ptr<ICommonDataBackend> backend;
  return backend;
}
}  // namespace

ICommonDataBackend* CommonDataBackend::Get() { return Backend().get(); }

void CommonDataBackend::Set(std::shared_ptr<ICommonDataBackend> backend) { Backend() = std::move(backend); }
