#pragma once

#include "base/trace.h"
#include "description/settings.h"
#include "description/tables.h"
#include "platform/files.h"

namespace zomi {

/// Adds the texts of the application's text file to DBTexte. An item whose second character is "_"
/// is a key, and the items up to the next key are the lines of its text.
void ReadDBTexte(Tables& tables, const Settings& settings, platform::Files& files,
                 const Trace& trace);

} // namespace zomi
