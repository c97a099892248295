/*
 * Supplies the JSON record code for DataLocalize and its two fields.
 */
#include "core/DataLocalize.h"

#include "engine/JsonRecord.h"

namespace Quelt {

JSON_RECORD_DEFINE(DataLocalize, localizeUrl, dicLocalize)

}  // namespace Quelt
