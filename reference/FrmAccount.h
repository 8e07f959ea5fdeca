#pragma once

#include "reference/RecordEditor.h"

// The editor of the parties (payees and payers alike) in table payee.
class FrmAccount : public RecordEditor {
  public:
    explicit FrmAccount(QWidget* parent = nullptr);
};
