#pragma once

#include "engine/VoucherForm.h"

// The cash deposit voucher (现金存款凭证) of 中国光大银行: the receiving unit with its account and bank
// from the stored parties, the source of the money, the amount in capitals and in digit cells, a
// remark, and the record kept in cashinfo.
class Frm_gdcash : public engine::VoucherForm {
  public:
    explicit Frm_gdcash(QWidget* parent = nullptr);
};
