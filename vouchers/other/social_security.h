#pragma once

#include "engine/VoucherForm.h"

// The social-security fund approval form (社保资金审批单): a form of no bank, keyed by its own name. The
// applicant unit from the stored names, the nature of funds, the budget lines, the amount in figures
// and in capitals and the reason are printed onto the pre-printed form; nothing is kept.
class social_security : public engine::VoucherForm {
  public:
    explicit social_security(QWidget* parent = nullptr);
    static const engine::VoucherDesign& approvalDesign();

  protected:
    void loadEntries() override;
};
