#pragma once

#include "description/records.h"
#include "description/xml_reading.h"

// One item of a group of the scene XML becomes one record.

namespace zomi {

/// What the item leaves unsaid is taken from the template.
BitmapInfo readBitmapRecord(const XmlElement& item, const BitmapInfo& templateRecord,
                            std::string_view sceneName, const Settings& settings);

ButtonInfo readElementRecord(const XmlElement& item, std::string_view sceneName,
                             const Settings& settings);

} // namespace zomi
