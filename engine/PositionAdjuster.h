#pragma once

// The position adjuster (Frame_loc): the item list Cmb_Position, the four boxes with their spinners
// (上, 左, the spacing and 每行字数), loading the chosen item's values from the open row (which never
// writes), storing the user's edits, and the guide lines that show where the item stands.

#include "engine/FormSupport.h"
#include "engine/VoucherDesign.h"
#include "engine/VoucherPreview.h"
#include "platform/ui/boxes/PositionBox.h"

class QLineEdit;
class QSpinBox;

namespace engine {

class LayoutRow;
class VoucherControls;

class PositionAdjuster {
  public:
    PositionAdjuster(const VoucherDesign& design, VoucherControls& controls, LayoutRow& row);

    void build();
    void selectItem(); // the choice handler of Cmb_Position
    void reload();     // after a switch or restore: the chosen item's boxes again from the open row
    void keepTyped();  // the window closes: what she typed into a box and it takes is stored
    QString positionItem() const { return m_positionItem; }
    const GuideLines& previewGuideLines() const;
    const GuideLines& windowGuideLines() const { return m_windowGuide; }

  private:
    void loadBoxes(const AdjusterItem& item);
    const AdjusterItem* itemByText(const QString& text) const;
    const AdjusterItem* currentItem() const;
    // What row `row` makes of a text: why it refuses it, and what the box is reset to then.
    ui::PositionRules::Verdict verdict(int row, const QString& text) const;
    // Row `row` took `value` (her edit ended, or set from its spinner): the spinner follows and the row
    // keeps it.
    void taken(int row, double value);
    // She is typing `value` into row `row`: the spinner follows, nothing is stored.
    void follow(int row, double value);
    void wrapPreview(const AdjusterItem& item, double perLine);
    void spinnerChanged(int row);

    const VoucherDesign& m_design;
    VoucherControls& m_controls;
    LayoutRow& m_row;
    QString m_positionItem;
    QString m_currentItemText;
    GuideLines m_windowGuide;
    bool m_loading = false;
    bool m_locked = true; // no item chosen yet, or the lock item: edits store nothing
    QLineEdit* m_boxes[4] = {};
    QSpinBox* m_spinners[4] = {};
    PartHandlers m_handlers; // last: the handlers go first
};

} // namespace engine
