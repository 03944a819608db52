#pragma once

#include <QCheckBox>

#include "toolkit/qt/BoundWidget.h"
#include "toolkit/qt/ModelCalls.h"
#include "ui/form/CheckBox.h"

namespace tarvoline {

class CheckBoxWidget final : public QCheckBox, public BoundWidget {
  public:
    CheckBoxWidget(CheckBox& checkBox, ModelCalls& calls, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

  private:
    CheckBox& checkBox_;
};

}  // namespace tarvoline
