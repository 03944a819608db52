#pragma once

#include <QLabel>

#include "toolkit/qt/BoundWidget.h"
#include "ui/form/Label.h"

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
