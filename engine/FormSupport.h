#pragma once

// Small helpers the parts of the voucher window share: the layout row's fixed column names, a control's font
// size, a control's place from the design, the message of a refused database write and that of a text
// longer than the form takes, and the context of a part's handlers.

#include <QObject>
#include <QPointer>
#include <QString>

#include <utility>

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

// The context of an engine part's handlers. The window's controls outlive the parts (they go with the
// window's QWidget, after its members), so the connections a part makes, and the handlers it leaves with
// a box (an edit's end, a date taken, a refusal's judge), go with the part: nothing a control does after it
// (a list's text changed as the window is destroyed) reaches a part that is gone. A part holds one as its
// last member, so that its handlers go before anything else of it.
class PartHandlers {
  public:
    PartHandlers() = default;
    PartHandlers(const PartHandlers&) = delete;
    PartHandlers& operator=(const PartHandlers&) = delete;

    // The context of the part's connections.
    QObject* context() { return &m_context; }
    // `f` as a box keeps it: run while the part stands, and once it is gone nothing, returning what its
    // kind returns by default (no refusal, nothing still true).
    template <class F> auto whileHere(F f) {
        return [alive = QPointer<QObject>(&m_context), f = std::move(f)](auto&&... args) {
            if (!alive)
                return decltype(f(std::forward<decltype(args)>(args)...))();
            return f(std::forward<decltype(args)>(args)...);
        };
    }

  private:
    QObject m_context;
};

} // namespace engine
