#pragma once

class QCoreApplication;

namespace tarvoline {

// Loads Qt's own Japanese texts, so that the standard buttons read はい, いいえ and キャンセル
// whatever the system's language. False when the translation is not installed; the buttons
// then stay in English.
bool LoadQtJapaneseTranslation(QCoreApplication& application);

}  // namespace tarvoline
