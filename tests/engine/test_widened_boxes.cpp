// Boxes widened for their longest value: what follows them moves along, their frames and the window
// widen, within the room the screen leaves the window and within the picture's form.
#include "engine/WidenedBoxes.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace engine;

namespace {

using K = ControlKind;

// A window laid out as the endorsements are: the picture across the top, below it the entry frame with a
// number list and the print button in its first row and a tall tick frame below the button, then the
// adjuster and the printer frame.
VoucherDesign window() {
    VoucherDesign d;
    d.clientWidth = 13065;
    d.clientHeight = 8415;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 12855;
    d.previewHeight = 4815;
    d.form.lines = {{60, 630, 12795, 630}, {12795, 630, 12795, 4755}};
    d.controls = {
        controlDef(K::TextBox, "Txt_left1", "Pic_Check", 1080, 1800, 3615, 315),
        controlDef(K::TextBox, "Txt_right1", "Pic_Check", 5040, 1800, 3615, 315),
        controlDef(K::Frame, "Frame_Operateion", "", 120, 5040, 6255, 3255),
        controlDef(K::ComboBox, "Cmb_ID", "Frame_Operateion", 1080, 360, 3390, 420),
        controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 4920, 240, 1095, 855),
        controlDef(K::Frame, "Frame2", "Frame_Operateion", 4560, 1200, 1455, 1800),
        controlDef(K::TextBox, "Txt_code_in", "Frame_Operateion", 1080, 2640, 1215, 315),
    };
    d.adjuster.left = 6600;
    d.adjuster.top = 5040;
    d.adjuster.width = 2655;
    d.adjuster.height = 3255;
    d.printerFrame = QStringLiteral("Frame_Print");
    d.printerFrameLeft = 9480;
    d.printerFrameTop = 5040;
    d.printerFrameWidth = 3495;
    d.printerFrameHeight = 3255;
    return d;
}

const ControlDef& named(const VoucherDesign& d, const char* name) {
    for (const ControlDef& c : d.controls)
        if (c.name == QString::fromLatin1(name))
            return c;
    throw std::logic_error(name);
}

// Where everything the widening can move stands: each control's left and width, the frames the engine
// lays out, the picture and the window.
struct Layout {
    int box, followerLeft, frame, adjusterLeft, printerLeft, picture, window;
};

Layout layoutOf(const VoucherDesign& d, const char* box) {
    return {named(d, box).width, named(d, "Img_Print").left, named(d, "Frame_Operateion").width,
            d.adjuster.left,     d.printerFrameLeft,         d.previewWidth,
            d.clientWidth};
}

TEST(WidenedBoxes, ABoxTakesWhatTheScreenAndItsNeighboursLeave) {
    const struct {
        const char* what;
        const char* box;
        int wholeWidth, room;
        Layout expected;
        bool columnFollows = false; // the print button and the tick frame follow the widened rows
    } cases[] = {
        // The print button in its row, the entry frame, the frames right of it and the window follow the
        // list; the picture above keeps its width.
        {"room for the whole width", "Cmb_ID", 4695, 2000, {4695, 6225, 7560, 7905, 10785, 12855, 14370}},
        // Every twip the list grows moves the window's edge one twip: it grows as far as the room goes.
        {"room for part of it", "Cmb_ID", 4695, 300, {3690, 5220, 6555, 6900, 9780, 12855, 13365}},
        // The window already reaches the screen's edge: the list keeps the form's width, and scrolls.
        {"no room", "Cmb_ID", 4695, 0, {3390, 4920, 6255, 6600, 9480, 12855, 13065}},
        // Nothing follows it in its row, and its frame is wide enough already: no room is needed.
        {"room in its frame", "Txt_code_in", 2400, 0, {2400, 4920, 6255, 6600, 9480, 12855, 13065}},
        // The tick frame right of it, outside its row, stays where it is: the box stops at it.
        {"a control beside it", "Txt_code_in", 4000, 2000, {3480, 4920, 6255, 6600, 9480, 12855, 13065}},
        // A column beside the rows that follows them moves as a block, as far as the rows beside it reach
        // further right (past the list above it), and the frames right of the entry frame with it.
        {"a column that follows",
         "Txt_code_in",
         4000,
         2000,
         {4000, 5530, 6865, 7210, 10090, 12855, 13675},
         true},
        // A row that reaches no further than the rows beside the column moves nothing.
        {"a column that follows, not reached",
         "Txt_code_in",
         2400,
         0,
         {2400, 4920, 6255, 6600, 9480, 12855, 13065},
         true},
        // On the picture a box widens up to its form's right edge; the picture keeps its width.
        {"a box on the picture", "Txt_right1", 9000, 2000, {7755, 4920, 6255, 6600, 9480, 12855, 13065}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VoucherDesign d = window();
        for (ControlDef& control : d.controls) {
            if (control.name == QString::fromLatin1(c.box))
                control.wholeWidth = c.wholeWidth;
            control.followsWidenedRows =
                c.columnFollows && (control.name == u"Img_Print"_qs || control.name == u"Frame2"_qs);
        }
        const Layout l = layoutOf(withWidenedBoxes(d, c.room), c.box);
        EXPECT_EQ(l.box, c.expected.box);
        EXPECT_EQ(l.followerLeft, c.expected.followerLeft);
        EXPECT_EQ(l.frame, c.expected.frame);
        EXPECT_EQ(l.adjusterLeft, c.expected.adjusterLeft);
        EXPECT_EQ(l.printerLeft, c.expected.printerLeft);
        EXPECT_EQ(l.picture, c.expected.picture);
        EXPECT_EQ(l.window, c.expected.window);
    }
}

// The room is what the screen leaves right of the window at the place the tree opens it, its frame
// included; none where the window's form reaches the edge already.
TEST(WidenedBoxes, TheRoomIsWhatTheScreenLeaves) {
    VoucherDesign d = window();
    EXPECT_EQ(screenRoom(d), 0);
    d.clientWidth = 12105; // 807 pixels from 169, with 4 for the frame on either side: 40 to spare
    EXPECT_EQ(screenRoom(d), 600);
}

} // namespace
