#pragma once

class QTreeWidget;

// Builds the main window's tree of banks and voucher types from the tables bank and tree.
// When no bank is shown the tree is left as it was. True when the tree was rebuilt.
bool buildBankTree(QTreeWidget* tree);

// The main window's tree while the main window is open, else null.
QTreeWidget* mainBankTree();
void setMainBankTree(QTreeWidget* tree);
