#pragma once

#include <QComboBox>

#include "toolkit/qt/BoundWidget.h"
#include "ui/form/ComboBox.h"
#include "ui/form/FormSession.h"

namespace tarvoline {

// A list-only box, or an editable one whose typing never inserts into the list.
class ComboBoxWidget final : public QComboBox, public BoundWidget {
  public:
    ComboBoxWidget(ComboBox& comboBox, FormSession& session, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

    // DropDown runs first, so that its handler can refill the list; the text being typed and
    // the cursor in it survive the refill.
    void showPopup() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    bool itemsMatch() const;

    ComboBox& comboBox_;
    FormSession& session_;
};

}  // namespace tarvoline
