#pragma once

#include "vouchers/entrustment/Frmproxy.h"
#include "vouchers/entrustment/ProxyParts.h"

#include <span>

// The settlement letters laid out by the `Proxy` rows of 中国工商银行 beside the entrustment letter:
// the Xi'an city bank's 结算业务委托书 and the Xinghua rural bank's 结算业务申请书. Both print the same
// 22 items in the same order, list the same 24 adjuster entries and restore the same default sets;
// each form places its boxes and captions where its paper has them.
class SettlementProxy : public Frmproxy {
  public:
    // What one form of the family brings of its own.
    struct Form {
        const char* name;
        const char* caption;
        const char* title; // the form's printed title
        int clientHeight;
        std::span<const proxy::Place> places; // the boxes over the form
        const char* partyWord;                // the entry labels' word for the remitter
        const char* purposeLabel;
        int purposeListLeft;                       // twips, where the purpose list follows its label
        int purposeCaptionLeft, purposeCaptionTop; // twips, where the form names the purpose's box
    };
    static engine::VoucherDesign design(const Form& form);

  protected:
    SettlementProxy(const engine::VoucherDesign& design, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
};
