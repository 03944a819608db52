#include "toolkit/qt/JapaneseFonts.h"

#include <QApplication>
#include <QFont>

namespace tarvoline {

void UseJapaneseFonts() {
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
}

}  // namespace tarvoline
