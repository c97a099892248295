/*
 * Marks the store link as initialized immediately, leaving nothing to await.
 */
#include "app/IAPManager.h"

void IAPManager::InitializePurchasing() { initialized_ = true; }
