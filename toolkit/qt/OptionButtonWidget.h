#pragma once

#include <QRadioButton>

#include "toolkit/qt/BoundWidget.h"
#include "toolkit/qt/ModelCalls.h"
#include "ui/form/OptionButton.h"

namespace tarvoline {

// The option buttons of one container form one exclusive pair.
class OptionButtonWidget final : public QRadioButton, public BoundWidget {
  public:
    OptionButtonWidget(OptionButton& option, ModelCalls& calls, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void syncPair();
    void takeThePairsTabStop();

    OptionButton& option_;
};

}  // namespace tarvoline
