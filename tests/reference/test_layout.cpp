// Places of the reference windows' controls and their client areas, in twips.
#include "ReferenceTestUtil.h"

#include "app/WindowPlacement.h"
#include "platform/ui/Twips.h"

namespace {

// Position is measured from the control's parent, so a control inside a frame is placed relative
// to that frame. A negative width leaves both width and height unchecked.
struct Place {
    const char* window;
    const char* control; // empty: the window's client area (width and height only)
    int l, t, w, h;
};

const Place kPlaces[] = {
    {"FrmPurpose", "", 0, 0, 7575, 4845},
    {"FrmPurpose", "MSFlexGrid_Purpose", 120, 120, 4455, 4575},
    {"FrmPurpose", "Command1", 6240, 3360, 1095, 375},
    {"FrmPurpose", "Btn_exit", 6240, 4320, 1095, 375},
    {"FrmBillClass", "Label1", 4680, 120, 1335, 255},
    {"FrmAccount", "", 0, 0, 11655, 8355},
    {"FrmAccount", "MSFlexGrid_Account", 120, 120, 11415, 5175},
    {"FrmAccount", "Btn_Add", 6360, 7920, 1215, 375},
    {"FrmAccount", "Btn_Delete", 9000, 7920, 1215, 375},
    {"FrmAccount", "Txt_backup", 3720, 6840, 2415, 375},
    {"FrmAccount", "Label8", 7080, 6960, -1, -1},
    {"FrmAddUser", "", 0, 0, 7575, 4845},
    {"FrmAddUser", "psw", 4800, 1800, 2535, 375},
    {"FrmAddUser", "Btn_Delete", 6240, 3840, 1095, 375},
    {"FrmUser", "", 0, 0, 7320, 3675},
    {"FrmUser", "Frame1", 2520, 240, 4695, 3135},
    {"FrmUser", "TxtNewcode", 1440, 2040, 2775, 340}, // inside Frame1
    {"FrmUser", "Btn_Adduser", 240, 600, 1575, 375},  // inside Frame2
    {"FrmCheckManage", "", 0, 0, 7185, 6660},
    {"FrmCheckManage", "MSFlexGrid_CheckManage", 120, 120, 4215, 6375},
    {"FrmCheckManage", "Txt_Order", 4440, 1320, 2655, 375},
    {"FrmCheckManage", "Command1", 6000, 5640, 1095, 375},
};

// A fresh window is created for each row of the table, so nothing one check does to a window can
// shift the next.
TEST(ReferenceLayout, ControlsStandWhereTheyBelong) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    pub().CurrentUser = S("admin");
    // Creating FrmAddUser asks for the current user's password. Three rows name that window, so at
    // least three answers must be queued; ten leaves room for more rows.
    msgs.textAnswers = QList<QString>(10, QString()); // admin's password is empty
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(std::string(p.window) + " " + p.control);
        std::unique_ptr<QDialog> w(createWindow(S(p.window)));
        ASSERT_TRUE(w);
        // An empty control name is the window's own row: l and t are not used, and no child is
        // looked up.
        if (!*p.control) {
            EXPECT_EQ(w->size(), QSize(tw(p.w), tw(p.h)));
            // Equal minimum and maximum sizes mean the user cannot resize the window.
            EXPECT_EQ(w->minimumSize(), w->maximumSize());
            EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            continue;
        }
        QWidget* c = child(w.get(), p.control);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->pos(), QPoint(tw(p.l), tw(p.t)));
        // Label8 of FrmAccount has -1 here, so only its position is checked.
        if (p.w >= 0) {
            EXPECT_EQ(c->size(), QSize(tw(p.w), tw(p.h)));
        }
    }
}

TEST(ReferenceLayout, MainWindowOpensThemBesideItsPane) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    pub().CurrentUser = S("admin");
    for (const char* name : {"FrmPurpose", "FrmBillClass", "FrmAccount", "FrmUser", "FrmCheckManage"}) {
        QPoint at;
        // The position has to be read in the second function, while the window is still open;
        // onModal returns the name of the window that opened.
        const QString opened = onModal([&] { EXPECT_TRUE(openToolWindow(S(name), 3000, nullptr)); },
                                       [&](QWidget* w) { at = w->pos(); });
        EXPECT_EQ(opened, S(name));
        // With 3000 given as the pane's width, the window stands 40 twips further right, at 3040,
        // and 720 down.
        EXPECT_EQ(at, QPoint(tw(3040), tw(720))) << name;
    }
    EXPECT_TRUE(msgs.shown.isEmpty());
}

} // namespace
