#pragma once

#include <QCheckBox>

#include "toolkit/qt/BoundWidget.h"
#include "ui/form/CheckBox.h"
#include "ui/form/FormSession.h"

namespace tarvoline {

class CheckBoxWidget final : public QCheckBox, public BoundWidget {
  public:
    CheckBoxWidget(CheckBox& checkBox, FormSession& session, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

  private:
    CheckBox& checkBox_;
};

}  // namespace tarvoline
