/*
 * Finds the layout row in use for a voucher's key, shows its printer type, feed picture and
 * preview fonts, and writes to it: a single value, the defaults, or the mark that moves to another
 * printer type's row. It can also copy the row's values into another table. A row is in use while
 * its state column holds 1. The printer frame has to be built before the row is opened, because
 * showing the row looks the controls up by name and skips those it does not find. Messages and
 * questions can outlast the window, hence the guarded pointers checked after them.
 */
#include "engine/LayoutRow.h"

#include "engine/Amount.h"
#include "engine/FormSupport.h"
#include "engine/ProgramContext.h"
#include "engine/TextLengths.h"
#include "engine/VoucherControls.h"
#include "platform/db/Connection.h"
#include "platform/db/KeptReads.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/messages/Messages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>

namespace engine {

namespace {
// Com_Printer shows a type as its current entry too: Enter in its box then finds the text already
// current and picks nothing, so a stray Enter never asks to switch types.
void showType(ui::ComboBox* combo, const QString& type) {
    const int i = combo->findText(type, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // A type that is not in the list is still shown as text; the current entry then stays what it
    // was.
    if (i >= 0)
        combo->setCurrentIndex(i);
    combo->setEditText(type);
}
} // namespace

// The name is prefix, underscore, the type's picture code and ".jpg": prefix "A" and code "B" give
// "A_B.jpg". Folder and file are compared without regard to case, and the path returned carries
// the names as they stand on disk. An unknown type, a type without a code, an empty prefix or a
// missing file gives an empty string.
QString FeedPicture(const QString& prefix, const QString& printerType) {
    const PrinterTypeInfo* t = findPrinterType(printerType);
    if (!t || t->pictureCode.isEmpty() || prefix.isEmpty())
        return {};
    const QString wanted = prefix + QLatin1Char('_') + t->pictureCode + QStringLiteral(".jpg");
    const QString dir = program().programDir();
    // A window opens with the same picture time after time: the path found is kept, by folder and name,
    // and looked for again once no file stands there (removed, renamed, or the folder replaced).
    static QHash<QString, QString> found;
    const QString key = dir + QLatin1Char('/') + wanted.toLower();
    if (const auto kept = found.constFind(key); kept != found.constEnd() && QFileInfo(*kept).isFile())
        return *kept;
    // Reached when nothing was kept or the kept file is gone; the stale path must not outlive a
    // search that finds nothing.
    found.remove(key);
    QDir root(dir);
    for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (sub.compare(QLatin1String("images"), Qt::CaseInsensitive) != 0)
            continue;
        QDir images(root.filePath(sub));
        for (const QString& f : images.entryList(QDir::Files))
            if (f.compare(wanted, Qt::CaseInsensitive) == 0)
                return *found.insert(key, images.filePath(f));
    }
    return {};
}

namespace {
// The feed picture as Img_Format shows it: read and scaled to `room`. A window opens with the same picture
// for its printer type time after time, so the scaled picture is kept, under the file's path, size and times
// of change and the room it fills: a file replaced on disk, by this copy of the program or another, is read
// again.
QPixmap feedPictureFor(const QString& file, const QSize& room) {
    const QFileInfo info(file);
    const QString key = QStringLiteral("engine/feed/%1/%2/%3/%4/%5x%6")
                            .arg(info.absoluteFilePath())
                            .arg(info.size())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(info.metadataChangeTime().toMSecsSinceEpoch())
                            .arg(room.width())
                            .arg(room.height());
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled))
        return scaled;
    const QPixmap pm(file);
    // An unreadable file is not kept, so the next call tries it again.
    if (pm.isNull())
        return pm;
    // The picture keeps its proportions and may leave part of the room empty: 400 x 200 in a room
    // of 100 x 100 becomes 100 x 50.
    scaled = pm.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmapCache::insert(key, scaled);
    return scaled;
}
} // namespace

namespace {
// The marked rows of the last few keys opened (a window's own, a few other windows' or banks'): a
// window opened again finds its row without reading it, as long as its table stands as it was (a write
// of this copy's, from any window, or of another copy's makes the mark differ).
db::KeptReads<db::Recordset>& keptRows() {
    static db::KeptReads<db::Recordset> kept(16);
    return kept;
}
} // namespace

std::unique_ptr<db::Recordset> openLayoutRow(const QString& table, const QString& keyColumn,
                                             const QString& key) {
    // Taken before the read: a change made while reading makes the next mark differ.
    const auto mark = db::KeptReads<db::Recordset>::markOf(program().connection(), table);
    // Table and column names are folded, so their spelling in upper or lower case leads to the
    // same entry. The key value keeps its case, and the line breaks keep the three parts from
    // running together.
    const QString kept =
        table.toCaseFolded() + QLatin1Char('\n') + keyColumn.toCaseFolded() + QLatin1Char('\n') + key;
    if (const db::Recordset* earlier = keptRows().find(kept, mark))
        return std::make_unique<db::Recordset>(*earlier);
    // Names cannot be bound as parameters, so they are quoted into the statement, while key and
    // state are bound. Should several rows carry the mark, the one with the lowest rowid comes
    // first.
    auto rows =
        program().runSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? ORDER BY rowid")
                             .arg(db::quotedName(table), db::quotedName(keyColumn), db::quotedName(kState)),
                         {key, QStringLiteral("1")});
    // A failed read is not kept: the caller gets null and the next opening asks the database
    // again. A read that finds no row is kept like any other.
    if (rows)
        keptRows().keep(kept, mark, *rows);
    return rows;
}

LayoutRow::LayoutRow(const VoucherDesign& design, VoucherControls& controls)
    : m_design(design), m_controls(controls) {}

void LayoutRow::buildPrinterFrame() {
    // A design without a layout table gets no frame; the methods that look for these controls
    // later pass over their absence.
    if (m_design.layout.table.isEmpty())
        return;
    auto* frame = new QGroupBox(QStringLiteral("打印机类型和进纸方向"), m_controls.window());
    frame->setObjectName(m_design.printerFrame);
    placeTw(frame, m_design.printerFrameLeft, m_design.printerFrameTop, m_design.printerFrameWidth,
            m_design.printerFrameHeight);
    m_controls.add(frame);
    auto* combo = new ui::ComboBox(frame);
    combo->setObjectName(QStringLiteral("Com_Printer"));
    ui::filterInput(combo, textLength::Line);
    combo->addItems(m_design.layout.printerTypes);
    // Shown before the handler below is connected, so filling the list cannot start a switch of
    // types.
    showType(combo, m_design.layout.designPrinterType);
    // Without places of their own, list and picture follow the frame's size. In a frame of 3000 x
    // 2400 twips both are 3000 - 240 = 2760 wide; the list ends at 300 + 315 = 615 and the picture
    // runs from 720 for 2400 - 840 = 1560, which leaves 120 below it.
    placeAt(combo,
            m_design.printerListPlace.value_or(TwipsPlace{120, 300, m_design.printerFrameWidth - 240, 315}));
    m_controls.add(combo);
    QObject::connect(combo, &ui::ComboBox::chosen, m_handlers.context(),
                     [this](int) { switchPrinterType(); });
    auto* img = new QLabel(frame);
    img->setObjectName(QStringLiteral("Img_Format"));
    img->setAlignment(Qt::AlignCenter);
    img->setFrameShape(QFrame::StyledPanel);
    placeAt(img, m_design.printerPicturePlace.value_or(TwipsPlace{120, 720, m_design.printerFrameWidth - 240,
                                                                  m_design.printerFrameHeight - 840}));
    m_controls.add(img);
}

void LayoutRow::open() {
    m_rsFormat = openLayoutRow(m_design.layout.table, m_design.layout.keyColumn, key());
    const QPointer<QWidget> stands(m_controls.window());
    // The message is for a read that worked and found no marked row; a failed read, which leaves a
    // null pointer, does not show it.
    if (m_rsFormat && m_rsFormat->isEOF() && !m_design.layout.noLayoutMessage.isEmpty())
        ui::messages().show(m_design.layout.noLayoutMessage, ui::messageCaption(), ui::Buttons::Ok, ui::Icon::None);
    // The window can be closed while the message stands, and its controls must not be touched
    // after that.
    if (!stands)
        return;
    if (has())
        show();
    enableRowOperations(has());
}

void LayoutRow::close() {
    if (m_rsFormat)
        m_rsFormat->close();
}

QString LayoutRow::key() const {
    // A design with a fixed key uses the same rows whatever bank is current; the others follow the
    // program's bank, asked for again on each call.
    return m_design.layout.keyRule == KeyRule::FixedBank ? m_design.layout.fixedKey : program().bank();
}

QString LayoutRow::printerType() const {
    return has() ? m_rsFormat->text(kType) : QString();
}

// Switches everything that makes sense only with a layout row: positioning, the printer list,
// printing, restoring and the controls the design names itself. Names for which the window has no
// control are skipped.
void LayoutRow::enableRowOperations(bool on) {
    QStringList names{QStringLiteral("Cmb_Position"), QStringLiteral("Com_Printer"),
                      m_design.print.printButton, m_design.restoreButton};
    names << m_design.needsLayoutRow;
    for (const QString& n : names)
        if (QWidget* w = m_controls.control(n))
            w->setEnabled(on);
}

void LayoutRow::show() {
    const QString type = printerType();
    if (auto* c = m_controls.ctl<ui::ComboBox>(QStringLiteral("Com_Printer")))
        showType(c, type);
    setFeedPicture(type);
    applyPreviewFonts();
}

void LayoutRow::setFeedPicture(const QString& type) {
    auto* img = m_controls.ctl<QLabel>(QStringLiteral("Img_Format"));
    if (!img)
        return;
    const QString file = FeedPicture(m_design.layout.picturePrefix, type);
    // Without a usable file the label keeps the picture and the `pictureFile` property it has, so
    // the two go on matching each other.
    if (file.isEmpty())
        return;
    // Four pixels less each way keep the picture clear of the label's frame: a label of 120 x 90
    // gives a room of 116 x 86.
    const QPixmap pm = feedPictureFor(file, img->size() - QSize(4, 4));
    if (pm.isNull())
        return;
    img->setPixmap(pm);
    img->setProperty("pictureFile", file);
}

void LayoutRow::applyPreviewFonts() {
    if (!has())
        return;
    for (const auto& [name, column] : m_design.layout.previewFonts)
        if (!m_rsFormat->isNull(column))
            setFontSize(m_controls.control(name), m_rsFormat->number(column));
}

double LayoutRow::value(const QString& column) const {
    // Without a row the answer is 0, the same as for a stored 0; a caller that must tell them
    // apart asks has() first.
    return has() ? m_rsFormat->number(column) : 0.0;
}

QString LayoutRow::valueText(const QString& column) const {
    if (!has() || m_rsFormat->isNull(column))
        return {};
    const QVariant v = m_rsFormat->value(column);
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Whatever reads as a number is written as plain decimal text, even when stored as text: "012"
    // comes back as "12". Other text is returned as stored, and a null gives an empty string.
    return ok ? amountText(d) : v.toString();
}

bool LayoutRow::store(const QString& column, const QVariant& value) {
    if (!has())
        return false;
    // An empty column name sets nothing and only writes what was already set on the row.
    if (!column.isEmpty())
        m_rsFormat->setValue(column, value);
    if (!m_rsFormat->update()) {
        reportDatabaseError(QStringLiteral("位置数据保存失败："), m_rsFormat->lastError());
        return false;
    }
    return true;
}

// Asks, finds the row of the chosen type, moves the mark to it and only then takes it as the
// current row. On each way out before that, the list is put back to the type still in use,
// provided the window stands.
void LayoutRow::switchPrinterType() {
    auto* combo = m_controls.ctl<ui::ComboBox>(QStringLiteral("Com_Printer"));
    if (!combo || !has())
        return;
    // Both texts are taken before the question, as the list already shows the new choice while the
    // row still holds the old type.
    const QString chosen = combo->text();
    const QString current = printerType();
    // The window may go while she reads a message of the switch: then nothing more of it is touched.
    const QPointer<QWidget> stands(m_controls.window());
    const auto putBack = [&] {
        if (stands)
            showType(combo, current);
    };
    if (!ui::confirm(QStringLiteral("是否改变打印机类型和进纸方向?"), ui::messageCaption())) {
        putBack();
        return;
    }
    if (!stands)
        return;
    // The new row is found first, so a failed switch leaves the old row in use.
    auto next = program().runSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? ORDER BY rowid")
                                     .arg(db::quotedName(m_design.layout.table),
                                          db::quotedName(m_design.layout.keyColumn), db::quotedName(kType)),
                                 {key(), chosen});
    if (!next) {
        putBack();
        return;
    }
    if (next->isEOF()) {
        ui::messages().show(QStringLiteral("没有“%1”的位置数据，仍使用“%2”。").arg(chosen, current),
                            ui::messageCaption(), ui::Buttons::Ok, ui::Icon::Warning);
        putBack();
        return;
    }
    // The old mark goes first, so the two rows are not both marked in between. If marking the new
    // row then fails, the old row is marked again, so that the next opening still finds one.
    m_rsFormat->setValue(kState, QStringLiteral("0"));
    if (!m_rsFormat->update()) {
        reportDatabaseError(QStringLiteral("改变打印机类型失败："), m_rsFormat->lastError());
        putBack();
        return;
    }
    next->setValue(kState, QStringLiteral("1"));
    if (!next->update()) {
        // The error text is saved before the old row is written again, so the message tells why
        // the switch failed.
        const QString error = next->lastError();
        m_rsFormat->setValue(kState, QStringLiteral("1"));
        m_rsFormat->update();
        reportDatabaseError(QStringLiteral("改变打印机类型失败："), error);
        putBack();
        return;
    }
    // From here on stores, restores and exports work on the new row, so list, picture and fonts
    // are refreshed from it before the callback runs.
    m_rsFormat = std::move(next);
    showType(combo, printerType());
    setFeedPicture(printerType());
    applyPreviewFonts();
    if (m_switched)
        m_switched();
}

void LayoutRow::restoreDefaults() {
    if (!has())
        return;
    const QString type = printerType();
    const QPointer<QWidget> stands(m_controls.window());
    if (!ui::confirm(QStringLiteral("是否恢复") + type + QStringLiteral("默认数据？"), ui::messageCaption()) ||
        !stands)
        return;
    // The defaults are read at the first restore and kept for this object's life, an unsuccessful
    // read included.
    if (!m_defaultsRead) {
        const QString path = m_design.layout.defaultsResource.isEmpty()
                                 ? QStringLiteral(":/defaults/%1.defaults.tsv").arg(m_design.layout.table)
                                 : m_design.layout.defaultsResource;
        m_defaults = readDefaultSets(path);
        m_defaultsRead = true;
    }
    // A read error and a type or key without a set both end as an empty name, and thus in the same
    // message with the row unchanged.
    const QString set = m_defaults.error.isEmpty() ? m_defaults.setFor(type, key()) : QString();
    if (set.isEmpty()) {
        ui::messages().show(QStringLiteral("没有“%1”的默认数据，位置数据没有改变。").arg(type),
                            ui::messageCaption(), ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    const auto& values = m_defaults.values[set];
    // Columns that the chosen set does not hold keep their present value; the rest are set as
    // numbers and written in one update.
    for (const QString& column : m_defaults.columns)
        if (values.contains(column))
            m_rsFormat->setValue(column, values.value(column).toDouble());
    if (!m_rsFormat->update()) {
        reportDatabaseError(QStringLiteral("恢复默认数据失败："), m_rsFormat->lastError());
        return;
    }
    applyPreviewFonts();
    if (m_restored)
        m_restored();
}

// Copies the current row's values into the row of the same key and printer type in the target
// table, and marks that row as in use. The target row must already exist, as none is inserted.
// True is returned only after the commit.
bool LayoutRow::exportTo(const QString& targetTable, const LayoutExportOptions& options) {
    if (!has())
        return false;
    const QString type = printerType();
    auto target = program().runSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? ORDER BY rowid")
                                       .arg(db::quotedName(targetTable),
                                            db::quotedName(m_design.layout.keyColumn), db::quotedName(kType)),
                                   {key(), type});
    if (!target)
        return false;
    // Checked before the question, so she is not asked to confirm an export that has nowhere to
    // go.
    if (target->isEOF()) {
        ui::messages().show(QStringLiteral("导出失败：没有“%1”的目标位置数据。").arg(type),
                            ui::messageCaption(), ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    const QPointer<QWidget> stands(m_controls.window());
    // An empty question means the export goes ahead unasked. A refusal, or a window closed
    // meanwhile, ends it before the transaction starts.
    if (!options.question.isEmpty() && (!ui::confirm(options.question, ui::messageCaption()) || !stands))
        return false;
    // The target row and the marks of the key's other rows change together or not at all.
    const auto failed = [](const QString& error) {
        reportDatabaseError(QStringLiteral("导出失败："), error);
        return false;
    };
    db::Transaction change(program().connection());
    if (!change.started())
        return failed(QStringLiteral("数据库没有打开"));
    // Only the design's value columns are copied, as raw values with their nulls; key and printer
    // type already agree through the query above.
    for (const QString& column : m_design.layout.valueColumns)
        target->setValue(column, m_rsFormat->value(column));
    target->setValue(kState, QStringLiteral("1"));
    if (!target->update())
        return failed(target->lastError());
    // With rows 3, 5 and 8 marked for the key and 5 as the target, rows 3 and 8 are set to '0'.
    // The rowid condition spares the row just marked. Without this option other marks stay as they
    // are.
    if (options.onlyTargetMarked) {
        QString error;
        const bool unmarked = program().connection()->execute(
            QStringLiteral("UPDATE %1 SET %3 = '0' WHERE %2 = ? AND %3 = '1' AND rowid <> ?")
                .arg(db::quotedName(targetTable), db::quotedName(m_design.layout.keyColumn),
                     db::quotedName(kState)),
            {key(), target->rowId()}, &error);
        if (!unmarked)
            return failed(error);
    }
    if (QString error; !change.commit(&error))
        return failed(error);
    // Shown after the commit, so success is not announced for changes that could still be refused,
    // and the transaction is not held open while the message waits.
    ui::messages().show(QStringLiteral("数据导出成功！"), ui::messageCaption(), ui::Buttons::Ok,
                        ui::Icon::None);
    return true;
}

} // namespace engine
