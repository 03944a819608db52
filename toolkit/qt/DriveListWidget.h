#pragma once

#include <QComboBox>

#include "toolkit/qt/BoundWidget.h"
#include "ui/form/DriveList.h"
#include "ui/form/FormSession.h"

namespace tarvoline {

// The drives as a list-only box. Choosing one, with the mouse or the keyboard, chooses it in
// the model, whose Change then moves the folder list.
class DriveListWidget final : public QComboBox, public BoundWidget {
  public:
    DriveListWidget(DriveList& driveList, FormSession& session, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

  private:
    DriveList& driveList_;
};

}  // namespace tarvoline
