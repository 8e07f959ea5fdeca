/*
 * Builds a frame with an item list and four rows of box and spinner, and carries values between
 * them, the open layout row and the preview. Choosing an item runs selectItem, which unlocks the
 * rows, sets the guide lines and lets loadBoxes show the stored values. An edit goes the other
 * way: verdict judges the text, follow moves the spinner meanwhile, and taken stores the result. A
 * turned spinner passes through spinnerChanged into the box. build has to run first, since it
 * fills m_boxes and m_spinners, which selectItem and loadBoxes use untested.
 */
#include "engine/PositionAdjuster.h"

#include "engine/Amount.h"
#include "engine/FormSupport.h"
#include "engine/LayoutRow.h"
#include "engine/PrintMath.h"
#include "engine/TextLengths.h"
#include "engine/VoucherControls.h"
#include "platform/ui/Rounding.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/PositionBox.h"
#include "platform/ui/boxes/UpDown.h"
#include "platform/ui/messages/Messages.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

namespace engine {

// All three are held by reference and must outlive the adjuster.
PositionAdjuster::PositionAdjuster(const VoucherDesign& design, VoucherControls& controls, LayoutRow& row)
    : m_design(design), m_controls(controls), m_row(row) {}

namespace {

// The engine's own arrangement of the four rows in a panel: label, box and spinner across the panel,
// the rows 600 twips apart, closer where the panel is too low to show the fourth row whole. The box
// starts at 900 twips, so that even in a frame 2295 twips wide it shows "-399.9" whole.
AdjusterRows defaultRows(const TwipsPlace& panel) {
    // 120 above the first row, 315 for the last box and 60 below it leave the rest for three
    // steps: a panel 1800 high gives (1800 - 495) / 3 = 435, one of 2295 or more gives 600.
    const int step = std::min(600, (panel.height - 120 - 315 - 60) / 3);
    AdjusterRows rows;
    for (int r = 0; r < 4; ++r) {
        const int y = 120 + r * step;
        rows[r] = {
            {60, y + 30, 840, 285}, {900, y, panel.width - 900 - 420, 315}, {panel.width - 420, y, 360, 315}};
    }
    return rows;
}

} // namespace

void PositionAdjuster::build() {
    const AdjusterDesign& a = m_design.adjuster;
    // With no items nothing is built and the box pointers stay null, which keepTyped allows for.
    if (a.items.isEmpty())
        return;
    auto* frame = new QGroupBox(QStringLiteral("位置调整器"), m_controls.window());
    frame->setObjectName(a.frame);
    placeTw(frame, a.left, a.top, a.width, a.height);
    m_controls.add(frame);

    auto* list = new ui::ComboBox(frame);
    list->setObjectName(QStringLiteral("Cmb_Position"));
    for (const AdjusterItem& i : a.items)
        list->addItem(i.text);
    ui::filterInput(list, textLength::Line);
    list->setEditText(a.items.first().text);
    placeAt(list, a.listPlace.value_or(TwipsPlace{120, 300, a.width - 240, 315}));
    m_controls.add(list);
    // Connected after the first text is set, so filling the list selects nothing and the adjuster
    // stays locked until a choice is made.
    QObject::connect(list, &ui::ComboBox::chosen, m_handlers.context(), [this](int) { selectItem(); });

    auto* panel = new QWidget(frame);
    panel->setObjectName(QStringLiteral("Pict_setLoc"));
    panel->setToolTip(QStringLiteral("请下拉所要定位的对象进行位置调整，单位为毫米"));
    const TwipsPlace panelAt = a.panelPlace.value_or(TwipsPlace{120, 720, a.width - 240, a.height - 840});
    placeAt(panel, panelAt);
    m_controls.add(panel);

    static const char* labels[4] = {"Lbl_up", "Lbl_left", "Lbl_DownMoney", "Lbl_Zs"};
    const QString captions[4] = {QStringLiteral("与上"), QStringLiteral("与左"), a.betweenLabelCaption,
                                 QStringLiteral("每行字数")};
    static const char* boxes[4] = {"Txt_up", "Txt_Left", "Txt_Between", "Txt_Zs"};
    static const char* spinners[4] = {"UpDown_up", "UpDown_Left", "UpDown_Between", "UpDown_Zs"};
    const AdjusterRows rows = a.rowPlaces.value_or(defaultRows(panelAt));
    for (int r = 0; r < 4; ++r) {
        auto* l = new QLabel(captions[r], panel);
        l->setObjectName(QString::fromUtf8(labels[r]));
        placeAt(l, rows[r].label);
        auto* box = new QLineEdit(r == 3 ? a.zsBoxText : QStringLiteral("0"), panel);
        box->setObjectName(QString::fromUtf8(boxes[r]));
        ui::filterInput(box, textLength::Number);
        box->setToolTip(a.boxToolTips[r]);
        placeAt(box, rows[r].box);
        auto* spin = new ui::UpDown(panel);
        spin->setObjectName(QString::fromUtf8(spinners[r]));
        // Rows 0 to 2 count in tenths, so this is -400.0 to 400.0 there; row 3 counts whole
        // characters, and verdict refuses its negative values.
        spin->setRange(-4000, 4000);
        spin->setSingleStep(1);
        spin->setToolTip(a.spinnerToolTips[r]);
        placeAt(spin, rows[r].spinner);
        m_boxes[r] = box;
        m_spinners[r] = spin;
        for (QWidget* w : std::initializer_list<QWidget*>{l, box, spin})
            m_controls.add(w);
        // A position, a spacing or a count, judged as the cashier types it, and again by the print.
        ui::PositionBox::attach(
            box, {m_handlers.whileHere([this, r](const QString& text) { return verdict(r, text); }),
                  m_handlers.whileHere([this, r](double value) { taken(r, value); }),
                  m_handlers.whileHere([this, r](double value) { follow(r, value); }), ui::messageCaption()});
        QObject::connect(spin, &QSpinBox::valueChanged, m_handlers.context(),
                         [this, r](int) { spinnerChanged(r); });
        // The two position rows stay visible but their boxes are disabled; the two lower rows are
        // hidden until an item that uses them is chosen.
        if (r < 2) {
            box->setEnabled(false);
            spin->setEnabled(a.positionSpinnersEnabledAtLoad);
        } else {
            l->hide();
            box->hide();
            spin->hide();
        }
    }
}

// The match is on the exact text, and of two items with the same text the first wins.
const AdjusterItem* PositionAdjuster::itemByText(const QString& text) const {
    for (const AdjusterItem& i : m_design.adjuster.items)
        if (i.text == text)
            return &i;
    return nullptr;
}

// Looked up by the text selectItem kept. Choosing the lock item leaves that text alone, so this
// still returns the item chosen before it; callers that must not act while locked test that
// separately.
const AdjusterItem* PositionAdjuster::currentItem() const {
    const AdjusterItem* i = itemByText(m_currentItemText);
    return i && i->kind != ItemKind::Lock && i->kind != ItemKind::Inert ? i : nullptr;
}

const GuideLines& PositionAdjuster::previewGuideLines() const {
    return m_controls.preview()->guideLines();
}

void PositionAdjuster::selectItem() {
    auto* list = m_controls.ctl<ui::ComboBox>(QStringLiteral("Cmb_Position"));
    if (!list)
        return;
    const AdjusterItem* item = itemByText(list->text());
    // An inert entry keeps the chosen item, its boxes and its guide lines.
    if (!item || item->kind == ItemKind::Inert)
        return;
    m_controls.preview()->setGuideLines({});
    // Without an open layout row there is nothing to load or store, so any item then locks the
    // boxes just as the lock item does.
    m_locked = item->kind == ItemKind::Lock || !m_row.has();
    if (m_locked) {
        for (int r = 0; r < 4; ++r) {
            if (r < 2) {
                m_boxes[r]->setEnabled(false);
                m_spinners[r]->setEnabled(false);
            } else {
                m_boxes[r]->hide();
                m_spinners[r]->hide();
                m_controls.control(r == 2 ? QStringLiteral("Lbl_DownMoney") : QStringLiteral("Lbl_Zs"))
                    ->hide();
            }
        }
        return;
    }
    // These two change together, before loadBoxes; taken stores only while the current item's
    // prefix equals m_positionItem.
    m_currentItemText = item->text;
    m_positionItem = item->prefix;
    for (int r = 0; r < 2; ++r) {
        m_boxes[r]->setEnabled(true);
        m_spinners[r]->setEnabled(true);
    }
    if (item->kind != ItemKind::Overall && !m_design.adjuster.frameCaptionSuffix.isEmpty())
        if (auto* frame = m_controls.ctl<QGroupBox>(m_design.adjuster.frame))
            frame->setTitle(item->text + m_design.adjuster.frameCaptionSuffix);
    const bool show[2] = {item->showBetween, item->showZs};
    const QString captions[2] = {item->betweenCaption, item->zsCaption};
    const QString labels[2] = {QStringLiteral("Lbl_DownMoney"), QStringLiteral("Lbl_Zs")};
    // k 0 and 1 stand for rows 2 and 3, hence k + 2 below. An item with keepsLowerRows leaves both
    // rows as the previous choice set them.
    for (int k = 0; k < 2 && !item->keepsLowerRows; ++k) {
        QLabel* l = m_controls.ctl<QLabel>(labels[k]);
        if (show[k] && !captions[k].isEmpty())
            l->setText(captions[k]);
        l->setVisible(show[k]);
        m_boxes[k + 2]->setVisible(show[k]);
        m_spinners[k + 2]->setVisible(show[k]);
    }
    const QString type = m_row.printerType();
    // The item's own rule goes before the design's. By feed, the guide never stands to the right
    // and is green for an upright feed; otherwise it is red and stands to the right except for the
    // two left-guide printer types.
    const bool byFeed = item->guideRule.value_or(m_design.adjuster.guideRule) == GuideRule::ByFeed;
    const QColor colour = byFeed && isUprightFeed(type) ? QColor(0, 255, 0) : QColor(255, 0, 0);
    const bool toRight = !byFeed && type != DotHorizontalLeft && type != LaserVerticalCentre;
    if (auto* left = m_controls.ctl<QLabel>(QStringLiteral("Lbl_left"))) {
        const bool ownCaption = !item->leftCaptionOnLeftGuideTypes.isEmpty() &&
                                (type == DotHorizontalLeft || type == LaserVerticalCentre);
        left->setText(ownCaption ? item->leftCaptionOnLeftGuideTypes : QStringLiteral("与左"));
    }
    if (item->kind == ItemKind::Overall) {
        // QRect::topRight is the last pixel inside, so one more is added: a preview at x 10 and
        // 300 wide gives 309, and the guide stands at 310.
        const QPoint corner = toRight ? m_controls.preview()->geometry().topRight() + QPoint(1, 0)
                                      : m_controls.preview()->pos();
        m_windowGuide = {true, corner, colour, false, toRight};
        m_controls.window()->update();
    } else if (QWidget* w = m_controls.control(item->preview)) {
        // The control's top left corner, in the preview's own coordinates, as the preview draws
        // these lines; mapTo needs the preview to be an ancestor of the control.
        m_controls.preview()->setGuideLines(
            {true, w->mapTo(m_controls.preview(), QPoint(0, 0)), colour, true, toRight});
    }
    loadBoxes(*item);
}

// A disabled first box means the adjuster is locked, and nothing is reloaded. If the list shows
// another item's text that was not chosen, the boxes are left alone too.
void PositionAdjuster::reload() {
    const AdjusterItem* item = currentItem();
    auto* list = m_controls.ctl<ui::ComboBox>(QStringLiteral("Cmb_Position"));
    if (!item || !list || !m_boxes[0]->isEnabled())
        return;
    if (list->text() == item->text)
        selectItem();
    else if (const AdjusterItem* shown = itemByText(list->text()); shown && shown->kind == ItemKind::Inert)
        loadBoxes(*item); // the boxes still edit the item chosen before the inert entry
}

void PositionAdjuster::loadBoxes(const AdjusterItem& item) {
    // Showing the stored values is no edit: nothing is written back.
    m_loading = true;
    const QString columns[4] = {item.upColumn, item.leftColumn, item.betweenColumn, item.zsColumn};
    for (int r = 0; r < 4; ++r) {
        // The item has no column for this row, so its box and spinner keep what they held.
        if (columns[r].isEmpty())
            continue;
        const QString text = m_row.valueText(columns[r]);
        ui::PositionBox::of(m_boxes[r])->show(text);
        double v = 0;
        if (isNumber(text, &v)) {
            const QSignalBlocker block(m_spinners[r]);
            // The box shows the stored text in full while the spinner holds it rounded and cut to
            // its range: 12.25 becomes 122.5 and then 122, and 500 becomes 4000.
            m_spinners[r]->setValue(
                int(std::clamp<std::int64_t>(roundHalfEven(r < 3 ? v * 10 : v), -4000, 4000)));
            // The preview shows the break the stored count makes; showing it writes nothing.
            if (r == 3 && v >= 0)
                wrapPreview(item, v);
        }
    }
    m_loading = false;
}

// Can be repeated on its own result, because wrappedOnce takes the earlier break out first:
// "ABCDE" at 3 shows ABC over DE, and at 4 then ABCD over E.
void PositionAdjuster::wrapPreview(const AdjusterItem& item, double perLine) {
    if (item.wrapsPreview)
        m_controls.setTextOf(item.preview, wrappedOnce(m_controls.textOf(item.preview), perLine));
}

// An empty verdict accepts the text. Rows 0 to 2 are bounded by maxPosition on both sides, row 3
// by 0 and 4000; only row 3 names a text to reset the box to.
ui::PositionRules::Verdict PositionAdjuster::verdict(int r, const QString& text) const {
    const AdjusterDesign& a = m_design.adjuster;
    double v = 0;
    const bool number = ui::readPosition(text, &v);
    if (r < 3) {
        if (!number)
            return {r < 2 ? a.positionNotNumber : a.betweenNotNumber, {}};
        if (v > a.maxPosition)
            return {r < 2 ? a.positionTooLarge : a.betweenTooLarge, {}};
        // The spinner holds tenths from −4000 to 4000; a value it cannot hold is refused, not cut.
        if (v < -a.maxPosition)
            return {a.positionTooSmall, {}};
        return {};
    }
    // Refused, then the box is reset where the window resets it (the reset's own change asks nothing).
    if (!number)
        return {a.zsNotNumber, a.zsResetNotNumber};
    if (v < 0)
        return {a.zsNegative, a.zsResetNegative};
    if (v > 4000)
        return {a.zsTooLarge, {}};
    return {};
}

void PositionAdjuster::taken(int r, double v) {
    if (m_loading)
        return;
    // After typing, follow has already set this value, so nothing changes and no signal comes:
    // 12.25 stays in the box. A value that does change the spinner runs spinnerChanged, which
    // rewrites the box.
    m_spinners[r]->setValue(int(roundHalfEven(r < 3 ? v * 10 : v)));
    // While the adjuster is locked (before the first choice, or with the lock item chosen) a spinner
    // still turns and its box follows, but nothing is stored.
    const AdjusterItem* item = currentItem();
    // m_locked is tested by itself because currentItem still finds the item chosen before the lock
    // item.
    if (m_locked || !item || item->prefix != m_positionItem || !m_row.has())
        return;
    const QString columns[4] = {item->upColumn, item->leftColumn, item->betweenColumn, item->zsColumn};
    double stored = 0;
    // Read back from the box and not taken from v, so that what is stored is what the box shows
    // after the spinner has followed.
    if (!ui::readPosition(m_boxes[r]->text(), &stored))
        return;
    // The preview changes only once the row has taken the value, so a failed store leaves it as it
    // was.
    if (!m_row.store(columns[r], stored))
        return;
    // For such an item the between value is also the font size of the named preview control.
    if (r == 2 && !item->betweenFontPreview.isEmpty())
        setFontSize(m_controls.control(item->betweenFontPreview), stored);
    if (r == 3)
        wrapPreview(*item, stored);
}

void PositionAdjuster::follow(int r, double v) {
    // The spinner holds what she types as she types it, so that the value it ends on is hers as typed
    // (12.25 typed after 12.2 stays 12.25); it writes nothing back into the box meanwhile.
    const QSignalBlocker quiet(m_spinners[r]);
    m_spinners[r]->setValue(int(roundHalfEven(r < 3 ? v * 10 : v)));
}

void PositionAdjuster::keepTyped() {
    for (QLineEdit* box : m_boxes)
        if (ui::PositionBox* kind = box ? ui::PositionBox::of(box) : nullptr)
            kind->keepTyped();
}

void PositionAdjuster::spinnerChanged(int r) {
    if (m_loading)
        return;
    const int v = m_spinners[r]->value();
    // Divided by 10.0 to keep the tenth: 125 gives 12.5, where whole-number division would give
    // 12.
    m_boxes[r]->setText(r < 3 ? amountText(v / 10.0) : QString::number(v));
}

} // namespace engine
