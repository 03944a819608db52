#pragma once

#include <QLineEdit>

#include "toolkit/qt/BoundWidget.h"
#include "ui/form/FormSession.h"
#include "ui/form/TextBox.h"

namespace tarvoline {

// Every typed character passes the model's KeyPress first. With the input method off, no
// composed text reaches the box: typing enters single-byte characters only.
class TextBoxWidget final : public QLineEdit, public BoundWidget {
  public:
    TextBoxWidget(TextBox& textBox, FormSession& session, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    TextBox& textBox_;
    FormSession& session_;
};

}  // namespace tarvoline
