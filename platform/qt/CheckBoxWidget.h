#pragma once

#include <QCheckBox>

#include "platform/form/CheckBox.h"
#include "platform/qt/BoundWidget.h"
#include "platform/qt/ModelCalls.h"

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
