#pragma once

// The layout row a voucher window prints by (rsFormat): opening it for the window's key, the printer
// frame (Com_Printer with the feed picture in Img_Format), switching printer types, restoring the
// default sets, exporting the row to another table, the preview fonts taken from it, and reading and
// storing its values. The operations that need a row stay disabled while none is open.

#include "engine/DefaultSets.h"
#include "engine/FormSupport.h"
#include "engine/VoucherDesign.h"
#include "platform/db/Recordset.h"

#include <functional>
#include <memory>

namespace engine {

class VoucherControls;

// The picture file of a printer type's paper feed in the program's images folder, matched without
// regard to case; empty for a type without a picture code or when no such file exists.
QString FeedPicture(const QString& prefix, const QString& printerType);

// The rows of the layout table whose key column equals the key and whose 状态 is '1', positioned on
// the first; an empty recordset when there is none; null when the database refused the query.
std::unique_ptr<db::Recordset> openLayoutRow(const QString& table, const QString& keyColumn,
                                             const QString& key);

// How the open row is copied into another layout table. With `question`, the user is asked first (OK
// and Cancel); with `onlyTargetMarked`, the key's other rows of the target table are set to '0', so the
// target is the one row in use.
struct LayoutExportOptions {
    QString question;
    bool onlyTargetMarked = false;
};

class LayoutRow {
  public:
    LayoutRow(const VoucherDesign& design, VoucherControls& controls);

    void buildPrinterFrame();
    // Called after a confirmed switch and after a restore wrote the row.
    void onSwitched(std::function<void()> f) { m_switched = std::move(f); }
    void onRestored(std::function<void()> f) { m_restored = std::move(f); }

    // Opens the key's marked row; without one the no-row message is shown and the row's operations
    // stay disabled.
    void open();
    void close();
    db::Recordset* row() const { return m_rsFormat.get(); }
    bool has() const { return m_rsFormat && !m_rsFormat->isEOF(); }
    QString key() const;
    QString printerType() const; // 打印机类型 of the open row; empty without one

    void switchPrinterType();
    void restoreDefaults();
    bool exportTo(const QString& targetTable, const LayoutExportOptions& options);

    double value(const QString& column) const;      // 0 for null or without a row
    QString valueText(const QString& column) const; // empty for null
    bool store(const QString& column, const QVariant& value);

  private:
    void enableRowOperations(bool on);
    void show(); // printer type text, feed picture, preview fonts
    void setFeedPicture(const QString& type);
    void applyPreviewFonts();

    const VoucherDesign& m_design;
    VoucherControls& m_controls;
    std::unique_ptr<db::Recordset> m_rsFormat;
    DefaultSets m_defaults;
    bool m_defaultsRead = false;
    std::function<void()> m_switched, m_restored;
    PartHandlers m_handlers; // last: the handlers go first
};

} // namespace engine
