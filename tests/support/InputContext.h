#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The platform's input method in the tests: a Chinese input method as its Qt front end (fcitx5's) behaves,
// installed as Qt's input context, so Qt itself tells it of every focus change, reset and click. The
// letters typed for a character not yet chosen are its composition, shown in the focus object; a character
// chosen is committed to it. Its composition left open is committed as it stands, raw letters and all:
// to the focus object when it is told to reset (when there is none, it keeps them), to the object it
// last served when the focus object changes, and on a click outside the composition. A box that merely
// stops showing the composition does not make the input method forget it. While it is open, the keys that
// end it reach the input method first, as on the desktop, and no window of the program sees them: Space
// gives the first candidate, a digit the one it numbers, Enter the letters as typed, Esc nothing. Shift
// pressed and let go alone, where the focus object takes text, switches it between Chinese and English:
// the composition open is given as its letters, and in English the letters typed are typed as such.
class QKeyEvent;

namespace testime {

// Whether the tests' input method is Qt's input context (the test application chooses it at start).
bool installed();
// Letters composed in the focus object, left open, with what the input method offers for them.
void compose(const QString& letters, const QStringList& candidates = {});
// A text chosen, given to the focus object; the composition is closed. It takes the place of the
// `replacedLength` characters from `replacedFrom` characters after the cursor (before it when negative),
// as an input method that corrects what was typed before says; it says so of characters the focus object
// may not hold.
void choose(const QString& text, int replacedFrom = 0, int replacedLength = 0);
// Forgets an open composition without giving it to anyone, stops spelling and is Chinese again (between
// tests).
void forget();
// From now on the letters typed into a focus object that takes text spell a word, as the cashier types
// pinyin: each letter typed shows the letters so far as the composition, with what `words` offers for
// them as its candidates, and Backspace takes the last letter back. Keys reach it only as the platform
// hands a typed key over (takes) and never where the focus object takes no text (a button).
void spell(const QMap<QString, QStringList>& words);
// The key typed, as the platform hands it to its input method before any window: whether the input method
// took it (then no window sees it).
bool takes(const QKeyEvent* key);

// Another program takes the desktop's activation (the cashier turns to it): no window of this one is
// active, and none is the platform's focus window, until one is activated again.
void activateAnotherProgram();

} // namespace testime
