#pragma once

#include "platform/ui/boxes/InputFilter.h"

#include <QPlainTextEdit>

namespace ui {

// A text box of several lines, guarded as every box is (InputFilter.h): what is typed, pasted, dropped or
// committed is freed of what cannot be shown and refused whole when it would pass the box's limit, and a
// commit of several lines or cells is taken as their paste; text
// set from code (setPlainText, insertPlainText, the document) is freed of it as soon as it is in.
// Enter starts a new line (where the area types line breaks); Tab moves the focus, as in the other boxes,
// instead of typing a tab. A tab in what the area is given (a spreadsheet's row pasted) separates as a blank
// does, but in an area of one item, where it parts a second cell and the paste is refused. An input method's
// commit goes in place of the range it names, cut to the text.
//
// A composition shows where the cursor is and nowhere else. The area lays its letters out with its text,
// though the text does not hold them: a key that reaches the area while they show (one the input method
// passes on) would move the cursor over them and past the end of the text, where nothing may read it. The
// composition is dropped first, and the key acts on the text as it stands; a composition left showing
// where the cursor no longer is (an input method's selection that moved it, a click) is taken away. A
// selection an input method names lies within the text and on its characters.
//
// A text longer than any box can show is broken between any two characters: breaking it at word
// boundaries makes Qt search each line's rest for the end of the word, which for a long text without
// a blank costs time growing with the square of its length (seconds for a pasted page).
class TextArea : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextArea(QWidget* parent = nullptr);

    void setInputLimit(int most) { m_most = most; }
    int inputLimit() const { return m_most; }
    // A paste or a drop is taken only as one item, and judged by `judge` where there is one (as
    // ui::judgePastes describes).
    void judgePastes(PasteJudge judge) {
        m_oneItem = true;
        m_judge = std::move(judge);
    }
    // What is typed (a key, Enter, an input method's text) is judged by the text it makes (as
    // ui::judgeTyping describes).
    void judgeTyping(TypingJudge judge) { m_typingJudge = std::move(judge); }
    // Where the page and the record keep the text on one line (the lines joined), Enter types no line
    // break: the area wraps the text at its width, as the page does, and shows no line the page drops.
    void setTypesLineBreaks(bool types) { m_typesLineBreaks = types; }

    // Longer texts than this are broken anywhere.
    static constexpr int LongestWrappedByWords = 1024;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    // Whether a composition shows anywhere in the area.
    bool showsComposition() const;
    // The composition dropped: the input method forgets it, and the area shows it no more.
    void dropShownComposition();
    // Takes away a composition that shows anywhere but where the cursor is, and keeps the cursor within
    // the text.
    void keepCompositionAtCursor();
    // What an input method gives, judged as the area judges what it is given.
    void takeInputMethod(QInputMethodEvent* e);
    // The selection of `length` characters from `from`, within the text and on its characters.
    void selectWithin(qint64 from, qint64 length);
    qsizetype held() const;     // the characters the area holds
    qsizetype selected() const; // the characters selected
    // Whether `inserted` characters may take the place of the selection, or of `replaced` characters.
    bool takes(qsizetype inserted) const;
    bool takes(qsizetype inserted, qsizetype replaced) const;
    // Whether what is typed may make the text `after`; else tells why (the judge's words).
    bool typingTaken(const QString& after);
    // The text with `typed` in place of the selection.
    QString typedOverSelection(const QString& typed) const;
    // Judges `given` as a paste in place of the characters `from` to `to`, and takes what it brings.
    void takePasted(const QString& given, int from, int to);
    void chooseWrap();
    // Takes out of the text the last edit put in what cannot be shown.
    void cleanAdded();

    int m_most = 0;
    bool m_oneItem = false;
    bool m_typesLineBreaks = true;
    PasteJudge m_judge;
    TypingJudge m_typingJudge;
    bool m_dropping = false; // insertFromMimeData is taking a drop, not a paste
    int m_addedFrom = 0;     // where the last edit of the document put text in, and how much
    int m_added = 0;
};

} // namespace ui
