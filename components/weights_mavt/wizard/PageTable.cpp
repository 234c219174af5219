#include "PageTable.h"

#include "frmDirectA.h"
#include "frmTlvSelMethod.h"
#include "frmTradeOffsA.h"

namespace tolvane {

PageTable defaultPageTable()
{
    PageTable table;
    table.selMethod = [](std::shared_ptr<TlvMainData> data) -> std::unique_ptr<TlvPage> {
        return std::make_unique<frmTlvSelMethod>(std::move(data));
    };
    table.directA = [](std::shared_ptr<TlvMainData> data) -> std::unique_ptr<TlvPage> {
        return std::make_unique<frmDirectA>(std::move(data));
    };
    table.tradeOffsA = [](std::shared_ptr<TlvMainData> data) -> std::unique_ptr<TlvPage> {
        return std::make_unique<frmTradeOffsA>(std::move(data));
    };
    return table;
}

} // namespace tolvane
