#pragma once

#include <QLabel>

#include "platform/form/Label.h"
#include "platform/qt/BoundWidget.h"

namespace tarvoline {

class LabelWidget final : public QLabel, public BoundWidget {
  public:
    LabelWidget(const Label& label, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

  private:
    const Label& label_;
};

}  // namespace tarvoline
