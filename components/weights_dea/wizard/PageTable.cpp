/*
 * Fills the table of page factories with lambdas that build the concrete pages and return them as
 * TlvPage. No page is made until its factory is called; each call makes a new page and passes on
 * its share of the data.
 */
#include "PageTable.h"

#include "frmDirectB.h"
#include "frmIniImpOrder.h"
#include "frmTlvSelMethod.h"
#include "frmTradeOffsB.h"

namespace tlvdea {

PageTable defaultPageTable()
{
    PageTable table;
    table.selMethod = [](std::shared_ptr<TlvMainData> data) -> std::unique_ptr<TlvPage> {
        return std::make_unique<frmTlvSelMethod>(std::move(data));
    };
    table.iniImpOrder = [](std::shared_ptr<TlvMainData> data) -> std::unique_ptr<TlvPage> {
        return std::make_unique<frmIniImpOrder>(std::move(data));
    };
    table.directB = [](std::shared_ptr<TlvMainData> data) -> std::unique_ptr<TlvPage> {
        return std::make_unique<frmDirectB>(std::move(data));
    };
    table.tradeOffsB = [](std::shared_ptr<TlvMainData> data) -> std::unique_ptr<TlvPage> {
        return std::make_unique<frmTradeOffsB>(std::move(data));
    };
    return table;
}

} // namespace tlvdea
