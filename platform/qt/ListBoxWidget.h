#pragma once

#include <QListWidget>

#include "platform/form/ListBox.h"
#include "platform/qt/BoundWidget.h"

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
