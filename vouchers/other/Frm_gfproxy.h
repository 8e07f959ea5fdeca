#pragma once

#include "engine/Amount.h"
#include "engine/FormSupport.h"
#include "engine/VoucherForm.h"

#include <QString>
#include <QStringList>

// The settlement fee voucher (结算业务收费凭证) of 广东发展银行: the paying unit, up to four fee rows of
// voucher kind, unit price and count (any number, a sign included), and the remarks. The fee total is the
// sum of price × count; it is shown in figures and in capitals, and only the capitals print. Nothing is
// kept.
class Frm_gfproxy : public engine::VoucherForm {
  public:
    explicit Frm_gfproxy(QWidget* parent = nullptr);
    static const engine::VoucherDesign& feeDesign();

  private:
    // Σ price × count, exactly, with `text` in the box `changed` (none: as the boxes hold them).
    QString feeTotal(const QString& changed = {}, const QString& text = {}) const;
    // The price (column 1) or count (column 2) of a row as the total counts it: an empty box, one that
    // holds no number in figures (a lone sign) or one of more digits than the form's total has places
    // counts 0.
    QString factor(int column, int row, const QString& changed = {}, const QString& text = {}) const;
    engine::AmountRefusal totalRefusal(const QString& total) const;
    // The price or count a total the amount box would refuse and empty (below nothing, too large) is
    // blamed on, with `text` in the box `changed` (her last change); empty while the total is one the form
    // takes. A row makes the total so while its price × count lies below 0 for a total below nothing, above
    // 0 for one too large; "most" is the row whose product lies furthest that way (of rows alike, the one
    // she changed last); a row's box is the one of its two she changed last.
    //
    //   blamed before   her change               blamed now
    //   nothing         anywhere                 `changed`
    //   row B           in another row           row B's box while row B makes it so; else the box of the
    //                                            row that makes it so most; else the box blamed before
    //   row B           in row B (mending it)    the box of the other row that makes it so most; else
    //                                            `changed`
    QString blamed(const QString& changed, const QString& text) const;
    // "合计金额 -6 不能是负数，请重输第1行笔数！": the total and the box it is blamed on.
    QString totalMessage(const QString& total, const QString& box) const;
    // Why a price or count has more digits than the form's largest total has places; empty where it has
    // not.
    QString pastThePlaces(const QString& box, const QString& text) const;
    QString rowWords(const QString& box) const; // "第1行单价"
    // Writes the total into Txt_Money and moves the blame; a total the amount box cannot hold leaves it
    // empty.
    void computeFeeTotal(const QString& changed);

    // The price or count a refused total is blamed on; empty while the total is one the form takes.
    QString m_refusedBy;
    QStringList m_changes;           // the prices and counts in the order she last changed them
    engine::PartHandlers m_handlers; // last: the boxes' judges of the total go first
};
