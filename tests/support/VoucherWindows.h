#pragma once

#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"

#include <QDialog>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

// The registered window `name` opened for `bank`, as the main window's tree opens it; null (and the
// window closed again) where `name` is not a voucher window.
inline std::unique_ptr<engine::VoucherForm> openVoucherWindow(const QString& name, const QString& bank) {
    pub().CurrentBank = bank;
    std::unique_ptr<QDialog> d(createWindow(name));
    auto* form = qobject_cast<engine::VoucherForm*>(d.get());
    if (form)
        d.release();
    return std::unique_ptr<engine::VoucherForm>(form);
}

// Runs `check(name, window)` on every registered voucher window, each opened for `bankFor(name)` and
// named in the failures it reports; the number of windows.
template <class BankFor, class Check> int forEveryVoucherWindow(BankFor bankFor, Check check) {
    int windows = 0;
    for (const QString& name : registeredWindows()) {
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(name, bankFor(name));
        if (!w)
            continue;
        ++windows;
        SCOPED_TRACE(name.toStdString());
        check(name, *w);
    }
    return windows;
}
