#pragma once

#include <QRadioButton>

#include "toolkit/qt/BoundWidget.h"
#include "ui/form/FormSession.h"
#include "ui/form/OptionButton.h"

namespace tarvoline {

// The option buttons of one container form one exclusive pair.
class OptionButtonWidget final : public QRadioButton, public BoundWidget {
  public:
    OptionButtonWidget(OptionButton& option, FormSession& session, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void syncPair();
    void takeThePairsTabStop();

    OptionButton& option_;
    FormSession& session_;
};

}  // namespace tarvoline
