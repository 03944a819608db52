#include <gmock/gmock.h>

#include "toolkit/win32/InstalledFace.h"
#include "toolkit/win32/WideText.h"
#include "ui/picker/FrmDirSearch.h"
#include "windows/gui/CaptionFit.h"
#include "windows/gui/ShownControls.h"
#include "windows/gui/WindowFixture.h"

namespace tarvoline::test {
namespace {

// The face Wine is given under the name "MS UI Gothic" where these tests run (tests/CMakeLists
// .txt): none of the faces the forms name is installed there, as on a Windows without the
// Japanese fonts.
const std::wstring kStandIn = L"MS UI Gothic";

// Points at 96 dots per inch as a font's height in pixels.
LONG HeightOf(double points) {
    return -static_cast<LONG>(points * 96 / 72 + 0.5);
}

// Every control draws in the installed face at the size its form names, and every caption fits.
void ExpectFallbackThatFits(const Form& form, const FormWindow& window) {
    for (const Control* control : form.controls()) {
        const LOGFONTW font = FontOf(window.childOf(*control));
        EXPECT_EQ(font.lfFaceName, kStandIn) << control->objectName();
        EXPECT_EQ(font.lfHeight, HeightOf(control->font().points > 0 ? control->font().points : 9))
            << control->objectName();
    }
    EXPECT_THAT(CaptionsWiderThanTheirControls(window.window()), ::testing::IsEmpty());
}

class MissingFonts : public WindowFixture {
  protected:
    void SetUp() override {
        for (const wchar_t* named : {L"ＭＳ Ｐゴシック", L"ＭＳ ゴシック"}) {
            ASSERT_EQ(InstalledFace({named, SHIFTJIS_CHARSET}).face, kStandIn)
                << Narrow(named) << ": these tests need a prefix without that face";
        }
    }
};

TEST_F(MissingFonts, BothWindowsTakeAnInstalledJapaneseFaceAtTheSameSizeAndEveryCaptionFits) {
    start();
    ExpectFallbackThatFits(*form, *window);
    FrmDirSearch picker("", pickerServices());
    const FormWindow shown(picker, FormWindow::WindowOf(*form));
    ExpectFallbackThatFits(picker, shown);
}

// Where no Japanese UI face is installed either, the system's message font stands in, its
// character set left to its name.
TEST(FaceChoice, TheNamedFaceElseItsEnglishNameElseAJapaneseUiFaceElseTheMessageFont) {
    struct Case {
        std::vector<std::wstring> installed;
        FaceChoice chosen;
    };
    const Case cases[] = {
        {{L"ＭＳ Ｐゴシック", L"MS PGothic", L"MS UI Gothic"},
         {L"ＭＳ Ｐゴシック", SHIFTJIS_CHARSET}},
        {{L"MS PGothic", L"MS UI Gothic"}, {L"MS PGothic", SHIFTJIS_CHARSET}},
        {{L"Meiryo UI", L"Yu Gothic UI", L"MS UI Gothic"}, {L"MS UI Gothic", SHIFTJIS_CHARSET}},
        {{L"Meiryo UI", L"Yu Gothic UI"}, {L"Yu Gothic UI", SHIFTJIS_CHARSET}},
        {{L"Meiryo UI", L"Segoe UI"}, {L"Meiryo UI", SHIFTJIS_CHARSET}},
        {{L"Segoe UI", L"Tahoma"}, {L"Segoe UI", DEFAULT_CHARSET}},
    };
    for (const Case& c : cases) {
        const auto installed = [&c](const std::wstring& face) {
            return std::find(c.installed.begin(), c.installed.end(), face) != c.installed.end();
        };
        EXPECT_EQ(ChooseFace({L"ＭＳ Ｐゴシック", SHIFTJIS_CHARSET}, installed, L"Segoe UI"),
                  c.chosen)
            << Narrow(c.chosen.face);
    }
}

}  // namespace
}  // namespace tarvoline::test
