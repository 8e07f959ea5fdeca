#include "vouchers/deposit/frmcq_agri_reckon.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

#include <algorithm>

using namespace engine;

namespace {

const WindowRegistration registration("frmcq_agri_reckon",
                                      [](QWidget* parent) { return new frmcq_agri_reckon(parent); });

VoucherDesign makeDesign() {
    VoucherDesign d = FrmReckon::reckonDesign();
    d.name = u("frmcq_agri_reckon");
    d.caption = u("编辑打印进帐单");
    // The right part's two amounts come right after the left part's payee bank.
    QList<AdjusterItem>& items = d.adjuster.items;
    const auto at = [&](const char* text) {
        return std::find_if(items.begin(), items.end(),
                            [&](const AdjusterItem& i) { return i.text == u(text); }) -
               items.begin();
    };
    for (const char* moved : {"右联人民币大写", "右联人民币小写"}) {
        const AdjusterItem item = items.takeAt(at(moved));
        items.insert(at("左联票据种类"), item);
    }
    return d;
}

} // namespace

const VoucherDesign& frmcq_agri_reckon::chongqingDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

frmcq_agri_reckon::frmcq_agri_reckon(QWidget* parent) : FrmReckon(chongqingDesign(), parent) {}
