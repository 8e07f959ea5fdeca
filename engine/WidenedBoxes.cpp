#include "engine/WidenedBoxes.h"

#include "engine/ProgramContext.h"
#include "platform/ui/Twips.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// A control as the widening sees it: its place in its container, where the design keeps it.
struct Item {
    QString name, parent;
    int* left;
    int* width;
    int top, height;
    bool grows = true;    // a frame of the design; the picture and the frames the engine lays out keep theirs
    bool follows = false; // moves with any widened box left of it (ControlDef::followsWidenedRows)
    int right() const { return *left + *width; }
    // The keyboard's rule: their tops differ by less than half the height of the shorter one.
    bool inRowWith(const Item& o) const { return 2 * std::abs(top - o.top) < std::min(height, o.height); }
    bool overlapsRowsOf(const Item& o) const { return top < o.top + o.height && o.top < top + height; }
};

struct Layout {
    QList<Item> items; // the design's controls first, in their order
    QString preview;
    int formRight = 0;    // how far right the picture's form is drawn
    int windowGrowth = 0; // how much wider the window became
    int overflow = 0;     // how far a box or frame ran into a control beside it, past the picture's form
                          // or past a frame that cannot grow
};

Layout layoutOf(VoucherDesign& d) {
    Layout l;
    for (ControlDef& c : d.controls)
        l.items.append({c.name, c.parent, &c.left, &c.width, c.top, c.height, true, c.followsWidenedRows});
    l.items.append({d.preview, {}, &d.previewLeft, &d.previewWidth, d.previewTop, d.previewHeight, false});
    AdjusterDesign& a = d.adjuster;
    l.items.append({a.frame, {}, &a.left, &a.width, a.top, a.height, false});
    l.items.append({d.printerFrame,
                    {},
                    &d.printerFrameLeft,
                    &d.printerFrameWidth,
                    d.printerFrameTop,
                    d.printerFrameHeight,
                    false});
    l.preview = d.preview;
    for (const FormLine& line : d.form.lines)
        l.formRight = std::max({l.formRight, line.x1, line.x2});
    return l;
}

// How far right the controls of a container reach (the picture: its form too).
int rightmost(const Layout& l, const QString& container) {
    int right = container == l.preview ? l.formRight : 0;
    for (const Item& i : l.items)
        if (i.parent == container)
            right = std::max(right, i.right());
    return right;
}

qsizetype indexOf(const Layout& l, const QString& name) {
    for (qsizetype i = 0; i < l.items.size(); ++i)
        if (l.items[i].name == name)
            return i;
    return -1;
}

// Widens an item by `by`: what stands right of it in its row moves as much, and so does what follows the
// widened rows; its container widens as far as its controls then pass its margin (the window grows; the
// picture and the engine's own frames do not). Whatever that runs into counts as overflow.
void widen(Layout& l, qsizetype index, int by) {
    const QString container = l.items[index].parent;
    const int before = rightmost(l, container);
    QList<int> oldRight(l.items.size()), moved;
    for (qsizetype i = 0; i < l.items.size(); ++i)
        oldRight[i] = l.items[i].right();
    *l.items[index].width += by;
    moved << index;
    for (qsizetype i = 0; i < l.items.size(); ++i) {
        Item& o = l.items[i];
        if (i != index && o.parent == container && *o.left >= oldRight[index] &&
            o.inRowWith(l.items[index]) && !o.follows) {
            *o.left += by;
            moved << i;
        }
    }
    // The controls that follow the widened rows (a column beside them) move as a block, as far as the rows
    // beside the block now reach further right than they did: its distance to them stays.
    QList<qsizetype> block;
    int blockLeft = 0, blockTop = 0, blockBottom = 0;
    for (qsizetype i = 0; i < l.items.size(); ++i) {
        const Item& o = l.items[i];
        if (o.parent != container || !o.follows)
            continue;
        blockLeft = block.isEmpty() ? *o.left : std::min(blockLeft, *o.left);
        blockTop = block.isEmpty() ? o.top : std::min(blockTop, o.top);
        blockBottom = block.isEmpty() ? o.top + o.height : std::max(blockBottom, o.top + o.height);
        block << i;
    }
    int reachedBefore = 0, reached = 0;
    for (qsizetype i = 0; i < l.items.size(); ++i) {
        const Item& o = l.items[i];
        if (o.parent == container && !o.follows && o.top < blockBottom && blockTop < o.top + o.height &&
            oldRight[i] <= blockLeft) {
            reachedBefore = std::max(reachedBefore, oldRight[i]);
            reached = std::max(reached, o.right());
        }
    }
    if (!block.isEmpty() && reached > reachedBefore)
        for (const qsizetype i : block) {
            *l.items[i].left += reached - reachedBefore;
            moved << i;
        }
    // A control outside the row that stood right of one that moved stays where it is: it must stay clear.
    for (const qsizetype m : moved)
        for (qsizetype i = 0; i < l.items.size(); ++i) {
            const Item& o = l.items[i];
            if (!moved.contains(i) && o.parent == container && *o.left >= oldRight[m] &&
                o.overlapsRowsOf(l.items[m]))
                l.overflow = std::max(l.overflow, l.items[m].right() - *o.left);
        }
    const int grown = rightmost(l, container) - before;
    if (grown <= 0)
        return;
    const qsizetype frame = indexOf(l, container);
    if (container.isEmpty())
        l.windowGrowth += grown;
    else if (frame >= 0 && l.items[frame].grows)
        widen(l, frame, grown);
    else
        l.overflow = std::max(l.overflow, grown);
}

struct Outcome {
    int windowGrowth = 0, overflow = 0;
};

Outcome widenControl(VoucherDesign& d, qsizetype control, int by) {
    Layout l = layoutOf(d);
    widen(l, control, by);
    d.clientWidth += l.windowGrowth;
    return {l.windowGrowth, l.overflow};
}

} // namespace

int screenRoom(const VoucherDesign& d) {
    return std::max(0, int(toTwips(program().windowRoom - tw(d.clientWidth))));
}

VoucherDesign withWidenedBoxes(VoucherDesign d, int room) {
    for (qsizetype i = 0; i < d.controls.size(); ++i) {
        const int wanted = d.controls[i].wholeWidth - d.controls[i].width;
        if (wanted <= 0)
            continue;
        // Past what the window's room or the picture's form allow, a box grows as much less: beyond the
        // margins the form leaves, every twip it grows moves the window's edge or its neighbour one twip.
        VoucherDesign trial = d;
        const Outcome whole = widenControl(trial, i, wanted);
        const int by = wanted - std::max({0, whole.overflow, whole.windowGrowth - room});
        if (by > 0)
            room -= widenControl(d, i, by).windowGrowth;
    }
    return d;
}

} // namespace engine
