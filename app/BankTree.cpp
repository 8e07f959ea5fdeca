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
    auto banks = runSql(QStringLiteral("select * from bank where ening = '1' order by orderid, 编号"));
    if (!banks || banks->isEOF())
        return false;
    tree->clear();
    for (; !banks->isEOF(); banks->moveNext()) {
        QTreeWidgetItem* root = makeNode(trimBlanks(banks->text(QStringLiteral("code"))),
                                         trimBlanks(banks->text(QStringLiteral("bank"))));
        tree->addTopLevelItem(root);
        // A bank without a name has no voucher types: a null pname matches nothing.
        const QVariant name = banks->value(QStringLiteral("bank"));
        auto types = runSql(
            QStringLiteral("select * from tree where pname = ? and ening = '1' order by orderid, 编号"),
            {name});
        if (!types)
            continue;
        for (; !types->isEOF(); types->moveNext())
            root->addChild(makeNode(trimBlanks(types->text(QStringLiteral("ccode"))),
                                    trimBlanks(types->text(QStringLiteral("cname")))));
        types->close();
    }
    banks->close();
    return true;
}
