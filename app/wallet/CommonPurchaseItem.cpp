#include "app/wallet/CommonPurchaseItem.h"

#include "engine/Json.h"

JSON_RECORD_DEFINE(CommonPurchaseItem, costType, costValue)
