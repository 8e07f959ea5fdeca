#include "app/NodeKeyTable.h"

#include <QHash>

namespace {

struct Bank {
    int number;
    const char* name;
};

// Bank numbers of the keys: "zw" before 1 to 9, "wz" from 10 on; 30 has no bank.
const Bank kBanks[] = {
    {1, "中国工商银行"},    {2, "中国建设银行"},      {3, "中国农业银行"},      {4, "中国银行"},
    {5, "北京农商银行"},    {6, "招商银行"},          {7, "华夏银行"},          {8, "中国光大银行"},
    {9, "交通银行"},        {10, "深圳发展银行"},     {11, "上海浦东发展银行"}, {12, "广东发展银行"},
    {13, "中国民生银行"},   {14, "中兴银行"},         {15, "兴业银行"},         {16, "北京银行"},
    {17, "西安市商业银行"}, {18, "各地商业银行"},     {19, "农村信用合作社"},   {20, "江苏兴化农村合作银行"},
    {21, "天津银行"},       {22, "邮政银行"},         {23, "中國信托銀行"},     {24, "广州银行"},
    {25, "兰州银行"},       {26, "阜新银行"},         {27, "中信银行"},         {28, "中国农业发展银行"},
    {29, "锦州银行"},       {31, "重庆农村商业银行"}, {32, "六盘水市商业银行"}, {33, "东莞银行"},
    {34, "齐鲁银行"},       {35, "临商银行"},
};

const char* const kForeignBank = "中國信托銀行";
const int kChongqing = 31;

struct Group {
    int suffix;
    const char* window;
    const char* cmbType;
    bool skipsChongqing; // bank 31 has its own deposit slip and no slips of these groups
};

const Group kGroups[] = {
    {1, "FrmCheck", "现金支票", false}, {2, "FrmCheck_zhuanzhang", "转账支票", false},
    {3, "FrmCheckBook", "", false},     {4, "FrmCheckBook_zhuanzhang", "", false},
    {5, "FrmReckoning", "", false},     {6, "FrmReckon", "", true},
    {7, "FrmTeleCredence", "", false},  {21, "FrmReckon_wuhan", "", true},
    {22, "FrmReckon_gd_xy", "", true},
};

enum : int { PaneRule = -1 };

struct Single {
    const char* key;
    const char* bank;
    const char* window;
    int top; // PaneRule: PaneTop - 600
};

const Single kSingles[] = {
    {"zw18", "中国工商银行", "Frmproxy", PaneRule},
    {"zw19", "中国工商银行", "frmgsproxy", PaneRule},
    {"zw110", "中国工商银行", "Frmgs_cash_store", PaneRule},
    {"zw111", "中国工商银行", "FrmgsCharge", 200},
    {"zw112", "中国工商银行", "FrmConsign", 200},
    {"zw113", "中国工商银行", "Frm_cash_carry", 200},
    {"zw28", "中国建设银行", "FrmJSTele", 720},
    {"zw29", "中国建设银行", "frmCash_JS", PaneRule},
    {"zw210", "中国建设银行", "FrmJSTele_fo", PaneRule},
    {"zw230", "中国建设银行", "Frmcheck_js", PaneRule},
    {"zw38", "中国农业银行", "FrmAgriProxy", PaneRule},
    {"zw39", "中国农业银行", "FrmCash", PaneRule},
    {"zw310", "中国农业银行", "FrmAgriPorxy_fo", PaneRule},
    {"zw509", "北京农商银行", "FrmXHCash", PaneRule},
    {"zw68", "招商银行", "Frm_zs_proxy", 720},
    {"zw88", "中国光大银行", "Frm_Load", 720},
    {"zw89", "中国光大银行", "Frm_gdcash", 720},
    {"zw98", "交通银行", "Frm_JT_Proxy", PaneRule},
    {"wz1211", "广东发展银行", "Frm_gfproxy", PaneRule},
    {"wz139", "中国民生银行", "Frm_MSCash", PaneRule},
    {"wz1310", "中国民生银行", "Frm_MSbuy", PaneRule},
    {"wz178", "西安市商业银行", "FrmXiAnProxy", 20},
    {"wz199", "农村信用合作社", "Frm_shangxiProxy", PaneRule},
    {"wz1926", "农村信用合作社", "FrmProxy_gn", 720},
    {"wz208", "江苏兴化农村合作银行", "FrmXHproxy", PaneRule},
    {"wz209", "江苏兴化农村合作银行", "FrmXHCash", PaneRule},
    {"wz2026", "江苏兴化农村合作银行", "FrmProxy_gn", 720},
    {"wz268", "阜新银行", "Frm_PXCash", PaneRule},
    {"wz299", "锦州银行", "FrmJz_cash", PaneRule},
    {"wz301", "社保资金审批单", "social_security", PaneRule},
    {"wz316", "重庆农村商业银行", "frmcq_agri_reckon", PaneRule},
    {"wz328", "六盘水市商业银行", "Frmproxy", PaneRule},
    {"wz329", "六盘水市商业银行", "Frm_lpsCash", PaneRule},
    {"wz338", "东莞银行", "Frm_dgproxy", PaneRule},
};

QList<NodeKeyEntry> makeTable() {
    QList<NodeKeyEntry> t;
    for (const Group& g : kGroups) {
        for (const Bank& b : kBanks) {
            if (g.skipsChongqing && b.number == kChongqing)
                continue;
            NodeKeyEntry e;
            e.key = QString::fromLatin1(b.number < 10 ? "zw" : "wz") + QString::number(b.number) +
                    QString::number(g.suffix);
            e.bank = QString::fromUtf8(b.name);
            e.window = QString::fromLatin1(g.window);
            if (g.suffix == 1 && e.bank == QString::fromUtf8(kForeignBank))
                e.window = QStringLiteral("FrmForeign");
            e.top = 720;
            e.cmbType = QString::fromUtf8(g.cmbType);
            t.append(e);
        }
    }
    for (const Single& s : kSingles) {
        NodeKeyEntry e;
        e.key = QString::fromLatin1(s.key);
        e.bank = QString::fromUtf8(s.bank);
        e.window = QString::fromLatin1(s.window);
        e.topFromPane = s.top == PaneRule;
        e.top = s.top == PaneRule ? 0 : s.top;
        t.append(e);
    }
    return t;
}

} // namespace

const QList<NodeKeyEntry>& nodeKeyTable() {
    static const QList<NodeKeyEntry> t = makeTable();
    return t;
}

const NodeKeyEntry* findNodeKey(const QString& key) {
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto& t = nodeKeyTable();
        for (int i = 0; i < t.size(); ++i)
            h.insert(t[i].key, i);
        return h;
    }();
    const auto it = index.constFind(key);
    return it == index.constEnd() ? nullptr : &nodeKeyTable()[*it];
}
