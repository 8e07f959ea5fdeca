#pragma once

#include <QPointer>

#include <utility>

namespace ui {

// A dialog of the program shown with exec() over a window, its parent, and owned by the code that shows it.
// The window may go while the dialog is open (a timer of its own, the program closing it) and takes the
// dialog with it as its child: the holder then deletes nothing, where a dialog on the stack or in a
// unique_ptr would be deleted a second time. What exec() returns for a dialog gone so is no answer.
template <class Dialog> class OwnedDialog {
  public:
    explicit OwnedDialog(Dialog* dialog) : m_dialog(dialog) {}
    OwnedDialog(OwnedDialog&& other) noexcept : m_dialog(std::exchange(other.m_dialog, nullptr)) {}
    OwnedDialog(const OwnedDialog&) = delete;
    OwnedDialog& operator=(const OwnedDialog&) = delete;
    OwnedDialog& operator=(OwnedDialog&&) = delete;
    ~OwnedDialog() { delete m_dialog.data(); }

    Dialog* get() const { return m_dialog.data(); }
    Dialog* operator->() const { return m_dialog.data(); }
    Dialog& operator*() const { return *m_dialog; }
    // Whether it still stands.
    explicit operator bool() const { return !m_dialog.isNull(); }

  private:
    QPointer<Dialog> m_dialog;
};

} // namespace ui
