#pragma once

// What a text box takes. A box holds only text that can be shown and reads as it is stored: control
// characters (NUL, BEL, ESC, DEL, ...), the bidirectional embeddings, overrides, isolates and marks
// that reorder the text around them unseen, and halves of surrogate pairs are removed wherever text
// enters it, typed, pasted, dropped or set from code; line breaks stay only in a box of several lines.
// A box also has a most number of characters: an edit that would make its text longer than that is
// refused whole and the box keeps its text, so nothing pasted is ever cut silently; a key refused so
// beeps, a paste or a drop refused so says why in a message. Text set from code keeps its length, as
// in a Windows text box, whose maximum length limits only the user.

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// The text without what cannot be shown: every control character (C0, DEL, C1), every bidirectional
// format character (U+202A-U+202E, U+2066-U+2069, U+200E, U+200F, U+061C) and every unpaired surrogate
// is removed. Line breaks (CR, LF, CR LF, U+2028, U+2029) become one "\n" when `multiLine` and are
// removed otherwise; a tab is removed too.
QString showableText(const QString& text, bool multiLine = false);
bool isShowable(const QString& text, bool multiLine = false);

// Whether an edit that makes a text of `held` characters one of `after` stays within `most`: it does
// while it is no longer than that, or (for a text set longer from code) no longer than before.
bool withinLimit(qsizetype held, qsizetype after, int most);

// What a paste (or a drop) of `given` in place of `replaced` of the `held` characters of a box brings
// in: the text freed of what cannot be shown. Empty when nothing of it can be shown, and when it would
// make the text pass `most` (then *tooLong, when given, is set): the box then takes nothing. Decided
// before the box takes the text in, so a page pasted costs no more than reading it once.
QString pastedText(const QString& given, qsizetype held, qsizetype replaced, int most, bool multiLine = false,
                   bool* tooLong = nullptr);
// Tells the cashier, once, that a paste or a drop into `box` was refused for passing its `most`
// characters. A drop is told once the drop is over.
void sayTooLong(QWidget* box, int most, bool dropped);

// Guards a line box, the line of an editable list or a TextArea as described above, with at most
// `most` characters (UTF-16 units, as the database counts them; 0: no limit). Calling it again changes
// the limit.
void filterInput(QWidget* box, int most);
// The limit a box was given, 0 when it has none or is not guarded.
int inputLimit(const QWidget* box);

// A box whose text means something as a whole (an amount) can judge a paste or a drop by the text it
// would make, before it takes it in: the judge gets that text and returns nothing to let it in, or what
// to do instead (say why), and the box keeps its text. What it returns runs at once for a paste, and
// once the drop is over for a drop. Judged after the limit and the cleaning above; a line box only.
using PasteJudge = std::function<std::function<void()>(const QString& after)>;
void judgePastes(QWidget* box, PasteJudge judge);

} // namespace ui
