#pragma once

class QCoreApplication;

namespace tarvoline {

// Loads Qt's own Japanese texts, so that the standard buttons read はい, いいえ and キャンセル
// whatever the system's language. False when the translation is not installed; the buttons
// then stay in English.
bool LoadQtJapaneseTranslation(QCoreApplication& application);

// Makes the standard buttons speak the language of the program's texts: Qt's Japanese in
// Japanese, Qt's own English otherwise. False when the Japanese translation is wanted and not
// installed.
bool LoadQtTranslationOfTheCatalogue(QCoreApplication& application);

}  // namespace tarvoline
