#pragma once

#include <cstdint>
#include <string>

#include "engine/NameOptions.h"
#include "services/Clock.h"
#include "services/DesktopFolder.h"

namespace tarvoline {

// The day offset of the date choice; reading the day count may throw Failure.
std::int16_t GetDayOffset(const NameOptions& options);
// "yyyy", "yy", "mm" and "dd" with the separator between them where the options ask for it.
std::string BuildDatePattern(const NameOptions& options);
// "hh", "mm" and "ss" with the separator between them where the options ask for it.
std::string BuildTimePattern(const NameOptions& options);
// The folder name for now: the shifted date, in date-and-time mode the time of day, and the
// label. The clock is read once, so around midnight the date and the time still belong together.
std::string GetFolderName(const NameOptions& options, const Clock& clock);
// What comes between the name and a sequence number.
std::string NumberSeparator(const NameOptions& options);
// The desktop folder followed by the separator; the separator alone when it is unknown.
std::string GetDesktopPath(const DesktopFolder& desktop);

}  // namespace tarvoline
