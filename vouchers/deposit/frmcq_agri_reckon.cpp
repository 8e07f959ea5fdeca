#include "vouchers/deposit/frmcq_agri_reckon.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

const WindowRegistration registration("frmcq_agri_reckon",
                                      [](QWidget* parent) { return new frmcq_agri_reckon(parent); });

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d = FrmReckon::reckonDesign();
    d.name = u("frmcq_agri_reckon");
    d.caption = u("编辑打印进帐单");
    // The right part's two amounts come right after the left part's payee bank.
    d.adjuster.items = FrmReckon::amountsAfterLeftParties(d.adjuster.items);
    // The top and left spinners turn before any item is chosen (storing nothing).
    d.adjuster.positionSpinnersEnabledAtLoad = true;
    // Its boxes take typing, the left part's copies too; the capitals are the amount's alone.
    d.readOnlyBoxes = {u("Lbl_Money")};
    return d;
}

} // namespace

const VoucherDesign& frmcq_agri_reckon::chongqingDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

frmcq_agri_reckon::frmcq_agri_reckon(QWidget* parent) : FrmReckon(chongqingDesign(), parent) {}
