#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "services/Catalogue.h"

namespace tarvoline::test {

// The names of the window's visible buttons, check boxes, option buttons and labels whose
// caption is wider than the control (for a check box or an option button, with its mark and
// the gap before the caption), and of its frames whose title is wider than the frame.
QStringList CaptionsThatDoNotFit(QWidget& window);

// Every text the window and its widgets show or name: titles, captions, a list's items, a
// field's text, accessible names, each after the name of its widget ("cmdExec: Create").
QStringList ShownTexts(QWidget& window);

// Whether the text holds a Japanese character: kana, a CJK ideograph or punctuation, or a
// full-width form.
bool HoldsJapanese(const QString& text);

#ifdef TARVOLINE_TEST_OUTPUT_DIR
// Where a picture of a window is written, in the build folder, to be looked at: "frmMain.png"
// in Japanese, "frmMain-en.png" in English.
inline QString ScreenshotPath(const char* window) {
    const std::string_view language = CatalogueLanguage();
    return QStringLiteral(TARVOLINE_TEST_OUTPUT_DIR "/") + QString::fromLatin1(window) +
           (language == "ja"
                ? QString()
                : QStringLiteral("-") + QString::fromLatin1(language.data(), language.size())) +
           QStringLiteral(".png");
}
#endif

}  // namespace tarvoline::test
