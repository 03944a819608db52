#include "toolkit/win32/InstalledFace.h"

#include <map>
#include <vector>

namespace tarvoline {

namespace {

// The English names of the Japanese faces the forms name: a system may know a face by either.
std::wstring EnglishName(const std::wstring& face) {
    if (face == L"ＭＳ Ｐゴシック") {
        return L"MS PGothic";
    }
    if (face == L"ＭＳ ゴシック") {
        return L"MS Gothic";
    }
    return {};
}

// MS UI Gothic first: it shares the design and the widths of the faces the forms name; the
// faces of later Windows are wider.
const std::vector<std::wstring>& JapaneseUiFaces() {
    static const std::vector<std::wstring> faces{L"MS UI Gothic", L"Yu Gothic UI", L"Meiryo UI"};
    return faces;
}

int CALLBACK FoundOne(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool Installed(const std::wstring& face) {
    // The answers hold for the process: a window opened later asks again for the same faces.
    static std::map<std::wstring, bool> known;
    if (const auto answer = known.find(face); answer != known.end()) {
        return answer->second;
    }
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &wanted, FoundOne, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, screen);
    known[face] = found;
    return found;
}

std::wstring MessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return {};
    }
    return metrics.lfMessageFont.lfFaceName;
}

}  // namespace

FaceChoice ChooseFace(const FaceChoice& named,
                      const std::function<bool(const std::wstring&)>& installed,
                      const std::wstring& messageFont) {
    if (named.face.empty() || installed(named.face)) {
        return named;
    }
    if (const std::wstring english = EnglishName(named.face);
        !english.empty() && installed(english)) {
        return {english, named.charset};
    }
    for (const std::wstring& face : JapaneseUiFaces()) {
        if (installed(face)) {
            return {face, named.charset};
        }
    }
    if (messageFont.empty()) {
        return named;
    }
    return {messageFont, DEFAULT_CHARSET};
}

FaceChoice InstalledFace(const FaceChoice& named) {
    return ChooseFace(named, Installed, MessageFont());
}

}  // namespace tarvoline
