#pragma once

// The rows a voucher writes: the history row after a print, and the reference saves (a payee, a
// purpose) with their duplicate test on exactly the stored text. Every value comes through the
// window's recordValue hook; standardValue is what that hook gives unless a window says otherwise.

#include "engine/FormSupport.h"
#include "engine/VoucherDesign.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace engine {

class VoucherControls;

class VoucherRecords {
  public:
    using ValueHook = std::function<QString(const RecordColumn&)>;
    VoucherRecords(const VoucherDesign& design, VoucherControls& controls, ValueHook value);

    // A row as the window's boxes gave it, written into its table by itself: the window may have gone
    // by the time it is written (a print's wait for the service outlived it).
    struct Row {
        QString table;
        QStringList columns;
        QVariantList values;
        QString failure; // what a refused write is told as: "<failure><the database's error>"
        bool write() const;
    };

    void wireSaves();
    QString standardValue(const RecordColumn& column) const;
    // The history row as the boxes stand, for the print to write once its page is out; the window must
    // keep a history.
    Row recordRow() const;
    bool saveRecordRow();
    void saveReference(const ReferenceSave& save);

  private:
    // How the texts of a row are stored: without surrounding blanks, without line breaks.
    struct Storing {
        bool trim = false;
        bool joinLines = false;
    };
    Row rowOf(const QString& table, const QList<RecordColumn>& columns, const QString& failure,
              Storing storing, const QString& firstColumn = {}, const QString& firstValue = {},
              QHash<QString, QString>* stored = nullptr) const;

    const VoucherDesign& m_design;
    VoucherControls& m_controls;
    ValueHook m_value;
    PartHandlers m_handlers; // last: the handlers go first
};

} // namespace engine
