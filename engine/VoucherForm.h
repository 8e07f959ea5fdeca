#pragma once

// The voucher engine's window: a QDialog built from a VoucherDesign. It opens the layout row, switches
// printer types, shows the feed picture, runs the position adjuster, restores default layouts, keeps
// the amount in capitals and the date capitals, prints, writes the history record and saves payees
// and purposes. A voucher window derives from it, gives its design and adds its real differences
// through the hooks below.

#include "engine/Amount.h"
#include "engine/VoucherDesign.h"
#include "platform/db/Recordset.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QMap>
#include <QPoint>
#include <memory>

class QLineEdit;
class QSpinBox;
class QLabel;

namespace ui {
class ComboBox;
class CheckBox;
class PostInput;
} // namespace ui

namespace print {
class PrintJob;
}

namespace engine {

// The picture file of a printer type's paper feed in the program's images folder, matched without
// regard to case; empty for a type without a picture code or when no such file exists.
QString FeedPicture(const QString& prefix, const QString& printerType);

// The rows of the layout table whose key column equals the key and whose 状态 is '1', positioned on
// the first; an empty recordset when there is none; null when the database refused the query.
std::unique_ptr<db::Recordset> openLayoutRow(const QString& table, const QString& keyColumn,
                                             const QString& key);

// The default sets of a layout table, as the database builder seeds them.
struct DefaultSets {
    QStringList columns;                          // in file order
    QMap<QString, QMap<QString, QString>> values; // set -> column -> value (absent: not written)
    QString error;
    // The set for a printer type and key: "type@key" when the file has one, else "type"; empty when none.
    QString setFor(const QString& printerType, const QString& key) const;
};
DefaultSets readDefaultSets(const QString& pathOrResource);

// Guide lines as drawn: from `corner` to the left (toRight: the right) and the top edge of the preview
// (or, for the whole-voucher item, of the window).
struct GuideLines {
    bool drawn = false;
    QPoint corner; // pixels in the preview (onWindow: in the window)
    QColor color;
    bool dotted = true;
    bool toRight = false;
};

// The preview: draws the voucher form from its description, and the guide lines over it.
class VoucherPreview : public QWidget {
    Q_OBJECT
  public:
    VoucherPreview(const FormPicture& form, QWidget* parent);
    void setGuideLines(const GuideLines& g) {
        m_guide = g;
        update();
    }
    const GuideLines& guideLines() const { return m_guide; }
    // The font a form caption is drawn in: its own size, smaller where the box after it leaves less room
    // (down to six points; a caption that would not fit even then keeps its own size).
    QFont captionFont(const FormCaption& c) const;
    const FormPicture& form() const { return m_form; }
    // The amount control whose boxes a caption of units (亿 ... 分, one per box) stands over, if any.
    const ui::PostInput* cellsUnder(const FormCaption& c) const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    FormPicture m_form;
    GuideLines m_guide;
};

class VoucherForm : public QDialog {
    Q_OBJECT
  public:
    VoucherForm(const VoucherDesign& design, QWidget* parent = nullptr);
    ~VoucherForm() override;

    const VoucherDesign& design() const { return m_design; }

    // Controls by name.
    QWidget* control(const QString& name) const { return m_controls.value(name); }
    template <class T> T* ctl(const QString& name) const { return qobject_cast<T*>(control(name)); }
    QString textOf(const QString& name) const;                // text box, label, combo, button, tick caption
    void setTextOf(const QString& name, const QString& text); // as code sets it: change handlers run
    bool isTicked(const QString& name) const;                 // only the ticked state counts

    // Layout row (rsFormat).
    db::Recordset* layoutRow() const { return m_rsFormat.get(); }
    bool hasLayoutRow() const { return m_rsFormat && !m_rsFormat->isEOF(); }
    QString layoutKey() const;
    QString openPrinterType() const; // 打印机类型 of the open row; empty without one
    void switchPrinterType();        // the choice handler of Com_Printer
    void restoreDefaults();          // the restore button's handler
    // Copies the open row's value columns into the row of `targetTable` with the same key and the
    // open row's printer type, marked '1'. "数据导出成功！" after the write.
    // With `question`, the user is asked first (OK and Cancel); with `onlyTargetMarked`, the key's other
    // rows of the target table are set to '0', so the target is the one row in use.
    struct ExportOptions {
        QString question;
        bool onlyTargetMarked = false;
    };
    bool exportLayoutRow(const QString& targetTable, const ExportOptions& options);
    bool exportLayoutRow(const QString& targetTable) { return exportLayoutRow(targetTable, ExportOptions{}); }

    // Position adjuster.
    void selectAdjusterItem(); // the choice handler of Cmb_Position
    QString positionItem() const { return m_positionItem; }
    const GuideLines& previewGuideLines() const;
    const GuideLines& windowGuideLines() const { return m_windowGuide; }

    // Amount.
    void amountToCapitals(); // the value-changed handler of the amount control
    const MoneyCells& moneyCells() const { return m_money; }
    QString currentMark() const; // the mark of the first ticked currency tick, else the default mark

    // Printing and records.
    bool printVoucher(); // true when the page went to the printer
    bool saveRecordRow();
    void saveReference(const ReferenceSave& save);

  protected:
    // Runs the load; a derived window calls it at the end of its constructor.
    void load();
    // Hooks, each defaulting to nothing.
    virtual void loadEntries() {}    // the window's own load steps before the layout row (its lists)
    virtual void afterLayoutRow() {} // after the row is open (or the no-row message was shown)
    virtual void afterSwitch() {}    // after a confirmed switch to another row
    virtual QString printText(const PrintItem& item) const;        // the text an item prints
    virtual QString recordValue(const RecordColumn& column) const; // a history or reference value
    virtual bool beforePrint() { return true; } // false stops the print before anything happens

    // Fills an entry list with the non-empty values of a column, keeping the list's text.
    void fillList(const QString& list, const QString& column, const QString& sql,
                  const QVariantList& params = {});
    // The payee names, each once, in the order they were first saved; the purposes in saved order.
    void fillPayeeNames(const QString& list);
    void fillPurposes(const QString& list);
    // The remittance kind of a form with the ticks Chk_General and Chk_Urgency: "普通" unless only
    // 加急 is ticked.
    QString remittanceKind() const;

    // The value of a layout column of the open row, 0 for null.
    double layoutValue(const QString& column) const;
    // Writes one column of the open row and updates it; reports a refused write.
    bool storeLayoutValue(const QString& column, const QVariant& value);
    void reportDatabaseError(const QString& what, const QString& error) const;
    // The boxes laid over the preview as the paper form shows them: without a border (except those in
    // `framed`), the ones the entry fills (`mirrored`) on the highlighted-text colour and the typed ones
    // on the inactive window colour.
    void styleFormBoxes(const QStringList& mirrored, const QStringList& framed = {});
    // The bank's name over the form (`Lbl_bank`): red, bold and centred.
    void styleBankCaption();

    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void buildControls();
    void buildAdjuster();
    void buildPrinterFrame();
    void wireAmount();
    void wireDate();
    void wireNumberBoxes();
    void wireSaves();
    void wireLists();
    void showPickerDate(bool capitals);
    void loadParties();
    void lookUpPartyName(const PartySide& p);
    void lookUpPartyAccount(const PartySide& p);
    void fillPartyPlace(const PartySide& p, const QString& name, const QString& account);
    void enableRowOperations(bool on);
    void showLayoutRow(); // printer type text, feed picture, preview fonts
    void setFeedPicture(const QString& type);
    void applyPreviewFonts();
    void reloadAdjuster();
    void loadAdjusterBoxes(const AdjusterItem& item);
    const AdjusterItem* itemByText(const QString& text) const;
    const AdjusterItem* currentItem() const;
    void positionBoxChanged(int row);
    void spinnerChanged(int row);
    void typedAmountChanged();
    void clearAmountOutputs();
    void dateBoxChanged(int part);
    bool printItems(print::PrintJob& job, bool rotated, QString* error);
    QString layoutValueText(const QString& column) const;
    bool insertRow(const QString& table, const QList<RecordColumn>& columns, const QString& failure,
                   const QString& firstColumn = {}, const QString& firstValue = {}, bool trim = false,
                   QHash<QString, QString>* stored = nullptr);

    VoucherDesign m_design;
    QHash<QString, QWidget*> m_controls;
    VoucherPreview* m_preview = nullptr;
    std::unique_ptr<db::Recordset> m_rsFormat;
    DefaultSets m_defaults;
    bool m_defaultsRead = false;
    QString m_positionItem;
    QString m_currentItemText;
    GuideLines m_windowGuide;
    bool m_loadingAdjuster = false;
    QLineEdit* m_boxes[4] = {};
    QSpinBox* m_spinners[4] = {};
    MoneyCells m_money;
    int m_amountMaxLength = 0; // 0: no limit
    friend class AmountLengthValidator;
};

} // namespace engine
