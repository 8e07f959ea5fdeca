#pragma once

#include <QList>
#include <QString>

// The fixed table of the tree keys that open a voucher window: bank name for CurrentBank, window,
// Top rule and, for the cheque windows, the caption of their CmbType label.
struct NodeKeyEntry {
    QString key;
    QString bank;             // written into CurrentBank
    QString window;           // the registered window name
    bool topFromPane = false; // Top = PaneTop - 600 when set, else `top`
    double top = 720;
    QString cmbType; // caption of the CmbType label; empty for windows without one

    double topFor(double paneTop) const { return topFromPane ? paneTop - 600 : top; }
};

// All entries, groups first (by suffix, then bank number), then the single keys.
const QList<NodeKeyEntry>& nodeKeyTable();
// The entry of a key compared exactly (case counts, nothing trimmed), or null.
const NodeKeyEntry* findNodeKey(const QString& key);
