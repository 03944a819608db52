#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace tarvoline {

// A font face and the character set it is asked for with.
struct FaceChoice {
    std::wstring face;
    BYTE charset = DEFAULT_CHARSET;

    bool operator==(const FaceChoice&) const = default;
};

// The face a font the form names is made with. Where the system lacks it (a Windows without
// the Japanese fonts), the system's own face picked in its place may be far wider, and captions
// sized for the named face clip: the face of the same font under its English name is taken
// then, else an installed Japanese UI face, the one closest to its widths first, else the
// system's message font, whose character set is left to the face so that its name decides.
FaceChoice ChooseFace(const FaceChoice& named,
                      const std::function<bool(const std::wstring&)>& installed,
                      const std::wstring& messageFont);

// ChooseFace with the faces installed on this system and its message font.
FaceChoice InstalledFace(const FaceChoice& named);

}  // namespace tarvoline
