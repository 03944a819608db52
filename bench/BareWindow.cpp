// The reference for the start-up figures: what Qt itself needs to show the main window. One
// fixed-size window with the same widgets as the program's main window (kind, count, parent,
// place, caption, items, font, shown or hidden), the same fonts, the same Qt translation and the
// same window flags, made with plain Qt calls and no binding to a model. It quits on its first
// paint, as the program's benchmark build does.
//
// The widgets are read from the main window's layout table, so the reference follows the layout
// when it changes; building that table is plain data and costs microseconds.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "toolkit/qt/FirstPaintQuit.h"
#include "ui/main/FrmMainControls.h"

namespace {

using namespace tarvoline;

int Pixels(int twips) {
    constexpr double kTwipsPerInch = 1440.0;
    constexpr double kDotsPerInch = 96.0;
    return static_cast<int>(std::lround(twips * kDotsPerInch / kTwipsPerInch));
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QWidget* Make(const Control& control, QWidget* parent) {
    switch (control.kind()) {
        case ControlKind::Frame:
            return new QGroupBox(Text(control.caption()), parent);
        case ControlKind::Label:
            return new QLabel(Text(control.caption()), parent);
        case ControlKind::Button: {
            auto* button = new QPushButton(Text(control.caption()), parent);
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(Text(control.caption()), parent);
            box->setChecked(static_cast<const CheckBox&>(control).checked());
            return box;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(Text(control.caption()), parent);
            option->setChecked(static_cast<const OptionButton&>(control).value());
            return option;
        }
        case ControlKind::ComboBox: {
            const auto& model = static_cast<const ComboBox&>(control);
            auto* combo = new QComboBox(parent);
            if (model.style() == ComboStyle::Editable) {
                combo->setEditable(true);
                combo->setInsertPolicy(QComboBox::NoInsert);
                combo->setCompleter(nullptr);
            }
            for (const std::string& item : model.items()) {
                combo->addItem(Text(item));
            }
            combo->setCurrentIndex(model.listIndex());
            return combo;
        }
        case ControlKind::TextBox: {
            const auto& model = static_cast<const TextBox&>(control);
            auto* edit = new QLineEdit(Text(model.text()), parent);
            edit->setMaxLength(model.input().maxLength);
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return edit;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(parent);
            for (const std::string& item : static_cast<const ListBox&>(control).items()) {
                list->addItem(Text(item));
            }
            return list;
        }
        case ControlKind::DriveList:
        case ControlKind::FolderList:
            break;
    }
    return new QWidget(parent);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }

    FrmMainControls layout;
    layout.completeLayout();
    // The program shows the name the execute button would make here from its start on.
    layout.lblPreview.setCaption("フォルダ名：20040301");

    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint);
    window.setWindowTitle(Text(layout.caption()));
    window.setFixedSize(Pixels(layout.clientWidth()), Pixels(layout.clientHeight()));

    // Made in focus order, as Qt's focus chain follows the order of making.
    std::vector<Control*> order = layout.controls();
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->tabIndex() < b->tabIndex();
    });
    std::map<const Control*, QWidget*> made;
    const auto makeWithContainer = [&](const Control& control, auto& self) -> QWidget* {
        if (const auto known = made.find(&control); known != made.end()) {
            return known->second;
        }
        QWidget* parent =
            control.container() == nullptr ? &window : self(*control.container(), self);
        QWidget* widget = Make(control, parent);
        const Place& place = control.place();
        widget->setGeometry(Pixels(place.left), Pixels(place.top), Pixels(place.width),
                            Pixels(place.height));
        widget->setEnabled(control.enabled());
        widget->setVisible(control.visible());
        if (!control.font().family.empty()) {
            widget->setFont(
                QFont(Text(control.font().family), static_cast<int>(control.font().points)));
        }
        made[&control] = widget;
        return widget;
    };
    for (const Control* control : order) {
        makeWithContainer(*control, makeWithContainer);
    }

    QuitOnFirstPaint(window);
    window.show();
    return application.exec();
}
