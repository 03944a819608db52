#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "platform/qt/FormWindow.h"
#include "platform/qt/GraphicalSession.h"
#include "platform/qt/JapaneseFonts.h"
#include "platform/qt/QtTranslation.h"
#include "ui/main/FrmMainControls.h"

int main(int argc, char* argv[]) {
    if (!tarvoline::GraphicalSessionAvailable()) {
        std::fputs(
            "Tarvoline needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    tarvoline::UseJapaneseFonts();
    tarvoline::LoadQtJapaneseTranslation(application);
    QIcon icon;
    for (const int size : {16, 32, 48, 256}) {
        icon.addFile(QStringLiteral(":/icons/tarvoline-%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);

    tarvoline::FrmMainControls form;
    form.createPathRows();
    form.fillFixedLists();
    for (tarvoline::ComboBox* list :
         {&form.cmbDateFormat, &form.cmbTimeFormat, &form.cmbSetDate, &form.cmbKugiri}) {
        list->setListIndex(0);
    }
    tarvoline::FormWindow window(form);
    window.show();
    return application.exec();
}
