#pragma once

#include <cstdint>
#include <string>

#include "services/Clock.h"
#include "services/DesktopFolder.h"
#include "ui/main/FrmMainControls.h"

namespace tarvoline {

// The separator: the first character of cmbKugiri's text, empty when the text is.
std::string GetSeparator(const FrmMainControls& form);
// The day offset of the date choice; reading the day count may throw Failure.
std::int16_t GetDayOffset(const FrmMainControls& form);
// "yyyy", "yy", "mm" and "dd" around the separator where chkKugiriYMD asks for it.
std::string BuildDatePattern(const FrmMainControls& form);
// "hh", "mm" and "ss" around the separator where chkKugiriHMS asks for it.
std::string BuildTimePattern(const FrmMainControls& form);
// The folder name for now: the shifted date, and in name mode 1 the time of day. The clock is
// read once, so around midnight the date and the time still belong together.
std::string GetFolderName(const FrmMainControls& form, const Clock& clock);
// The desktop folder followed by the separator; the separator alone when it is unknown.
std::string GetDesktopPath(const DesktopFolder& desktop);

}  // namespace tarvoline
