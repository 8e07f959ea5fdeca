#pragma once

#include <QCheckBox>

namespace ui {

// A tick whose `toggledByAnyone` runs for a user click and for a value set from code, as the windows expect.
// Only the ticked state counts as set; the grey state does not.
class CheckBox : public QCheckBox {
    Q_OBJECT
  public:
    explicit CheckBox(const QString& text = {}, QWidget* parent = nullptr) : QCheckBox(text, parent) {
        connect(this, &QCheckBox::stateChanged, this, [this](int) { Q_EMIT toggledByAnyone(isSet()); });
    }
    bool isSet() const { return checkState() == Qt::Checked; }
    void setSet(bool on) { setCheckState(on ? Qt::Checked : Qt::Unchecked); }

  Q_SIGNALS:
    void toggledByAnyone(bool set);
};

} // namespace ui
