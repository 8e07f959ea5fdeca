#pragma once

// What a text box takes. A box holds only text that can be shown and reads as it is stored: control
// characters (BEL, ESC, DEL, ...), the characters that print nothing and take no room (every Unicode
// default-ignorable code point but the two joiners: the soft hyphen, the zero-width space, the word
// joiner, the byte-order mark, the bidirectional embeddings, overrides, isolates and marks that reorder
// the text around them unseen, the variation selectors, the Hangul fillers, the tags, ...; the blank
// braille cell, which prints as nothing but room) and halves of surrogate pairs are removed wherever text
// enters it, typed, pasted, dropped, committed by an input method or set from code; line breaks stay only in
// a box of several lines, where a tab separates as a blank does (two cells of a spreadsheet's row pasted are
// two words there, not one). Every character that ends a line or parts two items (CR, LF, VT, FF, NEL, the
// separators U+001C-U+001F, NUL, U+2028, U+2029) counts as a line break, so that nothing is glued together
// where it was parted. A box also has a most number of characters: an edit that would make its text longer
// than that is refused whole and the box keeps its text, so nothing pasted is ever cut silently; a key
// refused so beeps, a paste or a drop refused so says why in a message. Text set from code keeps its length,
// as in a Windows text box, whose maximum length limits only the user.
//
// A line box (and the line of an editable list) holds one item: it takes a paste or a drop only whole.
// An input method's commit of more than a key types (a phrase, a clipboard history's entry, a voice entry)
// is judged as a paste of its text (isPastedCommit): a box of any kind takes, refuses and tells it as
// that paste, its lines and cells included.
// An input method's composition (the letters typed for a character not yet chosen) is never taken in
// when the cashier leaves it open: a click elsewhere, the print and the focus moved by the program or
// another window drop it (dropComposition), and what the input method gives of its letters as it forgets
// them reaches no box.

#include "platform/ui/boxes/Refusals.h" // sayWhy: how a box says why it refused

#include <QString>

#include <functional>

class QLineEdit;
class QMenu;
class QPoint;
class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QWidget;

namespace ui {

// The text without what cannot be shown: every control character (C0, DEL, C1), every character that
// prints nothing (the default-ignorable code points but U+200C and U+200D, whichever plane they are on,
// and the blank braille cell U+2800) and every unpaired surrogate is removed. Line breaks (CR, LF, CR LF,
// U+2028, U+2029) become one "\n" when `multiLine` and are removed otherwise; a tab becomes one blank when
// `multiLine` and is removed otherwise.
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
// characters, and puts the focus back into the box. A drop is told once the drop is over.
void sayTooLong(QWidget* box, int most, bool dropped);

// Whether a key types a character into a box: it has a printable text, and neither Ctrl, Alt nor Meta is
// held (those are the program's and the desktop's own keys).
bool typesText(const QKeyEvent* k);

// Whether the character ends a line or parts two items of a paste.
bool isLineBreak(char16_t c);

// Whether an input method's commit is judged as a paste of its text: one of more than one character. A
// paste of one line into a box is what typing it would make, so a word committed (甲方公司, 2026年11月5日)
// is taken as ever, while one of several lines or cells is refused or taken as lines as that paste is,
// and one the box refuses leaves it as it was. One character committed is a key typed.
bool isPastedCommit(const QString& commit);

// Where an input method's commit goes in a text of `size` characters with the cursor at `cursor`: in place
// of the characters `from` to `to`, the range it names (counted from the cursor) cut to the text. Input
// methods name characters a box may not hold: the part of the range past either end of the text is
// none of it, and a range wholly beyond an end puts the commit at that end, never blanks before it.
struct CommitRange {
    int from = 0;
    int to = 0;
};
CommitRange commitRange(const QInputMethodEvent* e, int cursor, int size);
// Cuts the range the commit names to the text, as commitRange does, for the box's own taking of the event.
void keepCommitInText(QInputMethodEvent* e, int cursor, int size);

// Guards a line box, the line of an editable list or a TextArea as described above, with at most
// `most` characters (UTF-16 units, as the database counts them; 0: no limit). A line box so guarded takes
// a paste only as one item. Calling it again changes the limit.
void filterInput(QWidget* box, int most);
// The limit a box was given, 0 when it has none or is not guarded.
int inputLimit(const QWidget* box);
// A line box whose limit is what the paper form takes (a password's cells): an edit past it, a key as a
// paste or a drop, is refused as ever and told with `message` (through sayWhy, once the cashier stops
// typing), where a key would only beep and a paste or a drop name the limit in general words.
void tellLimit(QWidget* box, const QString& message);

// A box whose text means one thing as a whole (every line box; an area that holds a name or an account)
// takes a paste or a drop only as one item: one line end at the end of the text is ignored (a spreadsheet
// cell copied ends with one), and a text of more than one line or cell (a line break or a tab within it,
// or any of the separators above) is refused whole,
// never joined into one, with a message that says so and the focus back in the box. Such a box can also
// judge a paste or a drop by the text it would make, before it takes it in. The judge gets that text
// (for a paste of several lines or cells, `severalItems`, its parts on lines of their own, so that the
// judge can refuse it in its own words; the box takes nothing either way) and returns what to do instead
// (say why: the box keeps its text), or a text the box takes in place of the one the paste makes (an
// amount without its leading zeros), or nothing to let it in. What it returns runs at once for a paste,
// and once the drop is over for a drop; it is judged after the limit and the cleaning above. A text
// longer than a line box can hold at all (Qt's most length of a line, 32767) is refused, never cut.
struct PasteVerdict {
    std::function<void()> refused; // set: the paste is refused, and this says why
    QString instead;               // not null: the box holds this instead of the text the paste makes
};
using PasteJudge = std::function<PasteVerdict(const QString& after, bool severalItems)>;
void judgePastes(QWidget* box, PasteJudge judge = {});

// A line box whose typed characters are judged by the text they make (a count): a key or an input
// method's text that the judge refuses leaves the box as it was, and what the judge returns then says
// why. Rubbing out is never judged (the box is judged as a whole before a print).
using TypingJudge = std::function<std::function<void()>(const QString& after)>;
void judgeTyping(QWidget* box, TypingJudge judge);

// What a box takes of a paste (or a drop) of `given` in place of the characters `from` to `to` of `held`,
// as described above for a box of `most` characters (of one line, or of several), of one item or not,
// with its judge: nothing (`taken` false) when it is refused, said why at once for a paste and once the
// drop is over for a drop, or when it brings nothing that can be shown; else the text to put in place of
// those characters, or (`whole`) the box's whole text instead. For the boxes that guard themselves.
struct PastedText {
    bool taken = false;
    QString text;
    bool whole = false;
};
PastedText judgePaste(QWidget* box, const QString& given, const QString& held, qsizetype from, qsizetype to,
                      int most, bool multiLine, bool oneItem, const PasteJudge& judge, bool dropped);

// The pasted text as one item: without one line end at its end; *several tells whether it still holds
// more than one line or cell.
QString pastedItem(const QString& pasted, bool* several);
// Tells the cashier that a paste or a drop into `box` was refused for holding more than one line or cell,
// and puts the focus back into the box. A drop is told once the drop is over.
void sayNotOneItem(QWidget* box, bool dropped);

// The box's own menu at `at`, its 粘贴 handing the clipboard's text to `paste` as the keys paste; the
// menu is given before it opens, for items of the box's own to be added.
void showBoxMenu(QLineEdit* line, const QPoint& at, std::function<void(const QString&)> paste,
                 const std::function<void(QMenu*)>& more = {});
// Whether the event is a release of the middle button where the desktop keeps a selection to paste.
bool isSelectionPaste(const QEvent* e);
// The desktop's selection, as the middle button pastes it.
QString selectionText();

// Drops the input method's composition in the box that holds one: the input method forgets it (what it
// gives as it does, the raw letters with some, is swallowed) and the box shows it no more. Nothing where
// there is none.
void dropComposition();
// Whether a box holds an open composition; whether any box of the program does.
bool isComposing(const QWidget* box);
bool compositionOpen();
// Starts watching for compositions left open (every guarded box, the date picker and the text area do).
void watchCompositions();

} // namespace ui
