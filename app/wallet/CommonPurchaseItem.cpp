/*
 * Names the price fields, costType and costValue, that go through JSON.
 */
#include "app/wallet/CommonPurchaseItem.h"

#include "engine/JsonRecord.h"

JSON_RECORD_DEFINE(CommonPurchaseItem, costType, costValue)
