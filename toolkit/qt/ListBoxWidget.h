#pragma once

#include <QListWidget>

#include "toolkit/qt/BoundWidget.h"
#include "ui/form/ListBox.h"

namespace tarvoline {

class ListBoxWidget final : public QListWidget, public BoundWidget {
  public:
    ListBoxWidget(const ListBox& list, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

  private:
    const ListBox& list_;
};

}  // namespace tarvoline
