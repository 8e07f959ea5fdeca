#pragma once

#include "tests/support/InputContext.h"

#include <gtest/gtest.h>

// A Chinese input method typing into the box with the focus (tests/support/InputContext.h tells how it
// behaves): the letters typed for a character not yet chosen are its composition, shown in the box; a
// character chosen is its text, given to the box. Left open, the composition is given to the box as raw
// letters when the input method is reset or the focus moves, as the desktop's input methods do.
class FakeInputMethod {
  public:
    FakeInputMethod() {
        EXPECT_TRUE(testime::installed()) << "the tests' input method is not Qt's";
        testime::forget(); // Chinese, whatever keys came before
    }
    ~FakeInputMethod() { testime::forget(); }
    FakeInputMethod(const FakeInputMethod&) = delete;
    FakeInputMethod& operator=(const FakeInputMethod&) = delete;

    // Letters composed in the box with the focus, with the candidates the keys that end it pick from
    // (Space the first, a digit the one it numbers; Enter gives the letters, Esc nothing).
    void compose(const QString& letters, const QStringList& candidates = {}) {
        testime::compose(letters, candidates);
    }
    // A text chosen, given to the box with the focus.
    void choose(const QString& text) { testime::choose(text); }
    // The letters she types spell words (pinyin), each with the candidates given for it: typed at her pace
    // (typeAtPace), they compose in the box with the focus, where it takes text; Space picks the first.
    void spell(const QMap<QString, QStringList>& words) { testime::spell(words); }
    // A text chosen in place of `replacedLength` characters from `replacedFrom` after the cursor (before it
    // when negative), as an input method that corrects what was typed says, whether or not the box holds
    // them.
    void replace(const QString& text, int replacedFrom, int replacedLength) {
        testime::choose(text, replacedFrom, replacedLength);
    }
};
