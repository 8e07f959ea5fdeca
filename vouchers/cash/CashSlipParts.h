#pragma once

// What the cash slips share beyond the engine: the window and its frames; the entry frame with its lists,
// print button, date tick and buttons; the boxes over the slip with the bank's name and the looks they
// share; the layout rows, the amount typed as figures and kept as typed and the date typed freely; the
// adjuster's date and amount items; and the print items of the date, the capitals and the figures.

#include "engine/VoucherDesign.h"

#include <initializer_list>

namespace cashslip {

// Where a frame stands in the window, in twips.
struct Frame {
    int left, top, width, height;
};

// The window's name and caption, its client size, the preview at (120, 120) of the given size and the
// position adjuster's and printer type's frames.
void describeWindow(engine::VoucherDesign& d, const char* name, const char* caption, int width, int height,
                    int previewWidth, int previewHeight, const Frame& adjuster, const Frame& printer);

// The looks the slips' controls share: the bank's caption large, the date ticked, the capitals in bold
// 宋体 12.
void styleControl(engine::ControlDef& c);

// A labelled entry of the entry frame: the label at 120 twips, the entry at 1080.
struct Entry {
    const char* label;
    const char* caption;
    engine::ControlKind kind;
    const char* name;
    int top, width;
    int labelWidth = 0; // 0: the frame's labelWidth
};

// The places of a slip's entry frame (twips; the frame in the window, the rest in the frame).
struct EntryFrame {
    int left, top, width, height;
    int printLeft, printTop;                          // Img_Print
    int dateFrameLeft, dateFrameTop, dateFrameHeight; // Frame2, holding Chk_Date
    int dateTickTop;
    int buttonsTop; // 恢复默认位置, then 保存收款人 and 退出 side by side
    int takerWidth; // 保存收款人's width; 退出 follows it
    int labelWidth = 945;
    int labelDrop = 30; // how far a label stands below its entry's top
    int quitLeft = 0;   // 退出's left; 0: right after 保存收款人
};

// Frame_Operateion with its entries, the print button, "打印日期" ticked in Frame2, and the buttons
// Cmd_Hui "恢复默认位置", Cmd_Taker "保存收款人" and Cmd_Quit "退出".
void addEntryFrame(QList<engine::ControlDef>& c, const EntryFrame& f, std::initializer_list<Entry> entries);

// A box over the slip picture.
struct Box {
    engine::ControlKind kind;
    const char* name;
    int left, top, width, height;
};

// Lbl_bank (design caption "工商银行") at `bank` and the boxes over the slip, the (date) boxes named in
// `centred` centred, all in the looks of styleControl.
void addSlipBoxes(QList<engine::ControlDef>& c, const int (&bank)[4], std::initializer_list<Box> boxes,
                  const QStringList& centred);

// The layout rows of `table` keyed by 开户银行 with "上次没有使用过单据" and the Zovazivozazado feed
// pictures, the capitals shown in the size they print in, the amount typed into Txt_Money (capitals from
// the typed text into Lbl_Money, the boxed figures in PostInput_Money, printed and kept as typed), the
// date typed freely into the three boxes named, a refused characters-per-line text kept in its box, and
// the restore only with a row.
void useEntry(engine::VoucherDesign& d, const QString& table, const QString& yearBox, const QString& monthBox,
              const QString& dayBox);

// The adjuster's leading items: the lock, the whole slip and the three date parts on one top.
QList<engine::AdjusterItem> leadingItems(const QString& yearBox, const QString& monthBox,
                                         const QString& dayBox);
// The adjuster's items of the capitals (font size and characters per line) and of the figures (spacing).
QList<engine::AdjusterItem> amountItems();
// The capitals in bold at their own size, split after 人民币大写每行字数.
engine::PrintItem capitals();
// The digit cells of the typed amount, 人民币小写间距 apart.
engine::PrintItem figures();

// The party picked from the stored payees in Cmb_RemitterFullName: a name lists its accounts in
// Cmb_RemitterAccount and fills Txt_RemitterFullName, Lbl_RemitterAccount and Txt_RemitterBank.
engine::PartySide remitterSide();
// The same from Cmb_CheckTakerFullName and Cmb_CheckTakerAccount into Txt_CheckTakerFullName and
// Lbl_CheckTakerAccount, the bank into `bankBox` where the slip fills one (empty: the bank is typed).
engine::PartySide takerSide(const QString& bankBox = {});

// The slip's row in cashinfo: 开户银行, 日期 from the date boxes, 收款人户名, 收款人账号 and 款项来源 from
// the boxes named, 金额 as typed ("0" when none) and 操作员, then `further` (号码, 收款人开户行 and 缴款人
// as the slip has them; a column left out stays empty in the row).
void keepInCashinfo(engine::VoucherDesign& d, const QString& nameBox, const QString& accountBox,
                    const QString& sourceBox, const QList<engine::RecordColumn>& further = {});

// The adjuster's rows of the slips whose boxes stand at 960 twips, the spinners against them, and of
// the slips whose spinners stand in one column. In both the boxes are widened by what the narrowest
// needs to show "-399.9" whole at the window's font, the spinners moved right by as much.
const engine::AdjusterRows& narrowAdjusterRows();
const engine::AdjusterRows& columnAdjusterRows();

} // namespace cashslip
