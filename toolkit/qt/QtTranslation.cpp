#include "toolkit/qt/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "services/Catalogue.h"

namespace tarvoline {

bool LoadQtJapaneseTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool LoadQtTranslationOfTheCatalogue(QCoreApplication& application) {
    return CatalogueLanguage() != "ja" || LoadQtJapaneseTranslation(application);
}

}  // namespace tarvoline
