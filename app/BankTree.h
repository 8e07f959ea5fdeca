#pragma once

#include <qnamespace.h>

class QTreeWidget;

// The item data role that holds a node's key.
inline constexpr int BankTreeKeyRole = Qt::UserRole;

// Builds the main window's tree of banks and voucher types from the tables bank and tree.
// When no bank is shown the tree is left as it was. True when the tree was rebuilt.
bool buildBankTree(QTreeWidget* tree);

// The main window's tree while the main window is open, else null.
QTreeWidget* mainBankTree();
void setMainBankTree(QTreeWidget* tree);
