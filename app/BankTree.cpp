#include "app/BankTree.h"

#include "app/ModulePubvar.h"

#include <QTreeWidget>

namespace {
QTreeWidget* g_tree = nullptr;

// Keys and texts are used without leading or trailing blanks (tabs and line breaks are kept, as the
// keys are compared exactly).
QString trimBlanks(const QString& s) {
    int b = 0, e = int(s.size());
    while (b < e && s.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

QTreeWidgetItem* makeNode(const QString& key, const QString& text) {
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, BankTreeKeyRole, key);
    return item;
}
} // namespace

QTreeWidget* mainBankTree() {
    return g_tree;
}
void setMainBankTree(QTreeWidget* tree) {
    g_tree = tree;
}

bool buildBankTree(QTreeWidget* tree) {
    if (!tree)
        return false;
    // One statement for the whole tree: every shown bank, each followed by its shown voucher types
    // (found through the index on pname; a bank without a name has none, as a null pname matches
    // nothing), banks and types each in their order.
    auto rows = openCursor(
        QStringLiteral("select bank.编号, bank.code, bank.bank, tree.编号, tree.ccode, tree.cname from bank "
                       "left join tree on tree.pname = bank.bank and tree.ening = '1' where bank.ening = '1' "
                       "order by bank.orderid, bank.编号, tree.orderid, tree.编号"));
    if (!rows)
        return false;
    QList<QTreeWidgetItem*> roots;
    qint64 bank = 0;
    while (rows->next()) {
        if (roots.isEmpty() || rows->integer(0) != bank) {
            bank = rows->integer(0);
            roots << makeNode(trimBlanks(rows->text(1)), trimBlanks(rows->text(2)));
        }
        if (!rows->isNull(3))
            roots.last()->addChild(makeNode(trimBlanks(rows->text(4)), trimBlanks(rows->text(5))));
    }
    if (!rows->error().isEmpty()) {
        // A tree read only in part would hide banks: the tree stays as it was.
        showSqlError(rows->error());
        qDeleteAll(roots);
        return false;
    }
    if (roots.isEmpty())
        return false;
    // Filled in one step: the view takes the finished tree at once instead of growing node by node.
    tree->clear();
    tree->addTopLevelItems(roots);
    return true;
}
