#pragma once

#include "reference/RecordEditor.h"

class QLineEdit;

// The editor of a one-column name list: the purposes (FrmPurpose) and the bill classes (FrmBillClass)
// are the same window on two tables.
class FrmPurpose : public RecordEditor {
  public:
    struct Table {
        const char* window; // objectName of the window
        const char* caption;
        const char* table;
        const char* column; // the edited column, also the title of grid column 0
        const char* label;  // caption of Label1
        int labelWidthTw;
        bool gridFirst; // the grid leads the tab order and has the focus at open
    };
    static const Table Purposes;
    static const Table BillClasses;

    FrmPurpose(QWidget* parent, const Table& table);
};
