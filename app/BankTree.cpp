#include "app/BankTree.h"

namespace {
QTreeWidget* g_tree = nullptr;
} // namespace

QTreeWidget* mainBankTree() { return g_tree; }
void setMainBankTree(QTreeWidget* tree) { g_tree = tree; }

bool buildBankTree(QTreeWidget*) { return false; }
