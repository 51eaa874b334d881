#pragma once

#include "description/records.h"
#include "description/xml_reading.h"

namespace zomi {

/// Fills in what the first element APPLICATION says. xmlPath is the document's full path.
void readApplicationRecord(const XmlElement& root, std::string_view xmlPath,
                           const Settings& settings, AppInfo& application);

/// One record for each child of each element SCENES.
std::vector<SzeneInfo> readSceneRecords(const XmlElement& root, const Settings& settings);

} // namespace zomi
