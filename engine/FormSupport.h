#pragma once

// Small helpers the parts of the voucher window share: the layout row's fixed column names, a control's font
// size, a control's place from the design, the message of a refused database write and that of a text
// longer than the form takes.

#include <QString>

class QWidget;

namespace engine {

struct TwipsPlace;

inline const QString kState = QStringLiteral("状态");
inline const QString kType = QStringLiteral("打印机类型");
inline const QString kOverallLeft = QStringLiteral("整体与左");
inline const QString kOverallTop = QStringLiteral("整体与上");

// Sets the point size of a control's font; nothing for a missing control or a size of 0 or less.
void setFontSize(QWidget* w, double points);
// Puts a control at a place given in twips inside its parent.
void placeAt(QWidget* w, const TwipsPlace& place);
// "<what><error>" in a warning box.
void reportDatabaseError(const QString& what, const QString& error);
// "<what>不能超过<most>个字符，请重输！": a text longer than the paper form takes.
QString tooLongMessage(const QString& what, int most);

} // namespace engine
