#pragma once

#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <gtest/gtest.h>
#include <memory>

// A voucher window `w` over a temporary database, with scripted messages and a recording printer, and
// its controls by name. The fixture opens the window itself.
template <class Window> class VoucherWindowTest : public ::testing::Test {
  protected:
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    std::unique_ptr<Window> w;

    template <class T> T* find(const char* name) const {
        T* x = w->template findChild<T*>(QString::fromUtf8(name));
        EXPECT_TRUE(x) << name;
        return x;
    }
    QString text(const char* name) const { return w->textOf(QString::fromUtf8(name)); }
    ui::ComboBox* combo(const char* name) const { return find<ui::ComboBox>(name); }
    ui::CheckBox* tick(const char* name) const { return find<ui::CheckBox>(name); }
    // A click, and what follows it once it is over (a box's refusal is told then).
    void click(const char* name) const {
        find<QAbstractButton>(name)->click();
        afterEvents();
    }
};
