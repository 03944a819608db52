#pragma once

#include <QGroupBox>

#include "toolkit/qt/BoundWidget.h"
#include "ui/form/Frame.h"

namespace tarvoline {

// A frame's controls are children of its group box, placed relative to it. The frame paints
// itself: its caption sits on the frame line, as the layout's places expect, so that controls
// placed just below the top stay inside the frame instead of on its border.
class FrameWidget final : public QGroupBox, public BoundWidget {
  public:
    FrameWidget(const Frame& frame, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Frame& frame_;
};

}  // namespace tarvoline
