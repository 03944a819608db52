#pragma once

#include <QGroupBox>

#include "platform/form/Frame.h"
#include "platform/qt/BoundWidget.h"

namespace tarvoline {

// A frame's controls are children of its group box, placed relative to it.
class FrameWidget final : public QGroupBox, public BoundWidget {
  public:
    FrameWidget(const Frame& frame, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

  private:
    const Frame& frame_;
};

}  // namespace tarvoline
