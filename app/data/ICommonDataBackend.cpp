#include "app/data/ICommonDataBackend.h"

#include "engine/Services.h"

ICommonDataBackend* CommonDataBackend::Get() { return engine::Services::Current().Find<ICommonDataBackend>(); }

void CommonDataBackend::Set(std::shared_ptr<ICommonDataBackend> backend) {
  engine::Services::Current().Set<ICommonDataBackend>(std::move(backend));
}
