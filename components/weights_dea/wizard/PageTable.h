// How the wizard object makes its pages: one factory per page. Tests fill the table with fake pages.
#pragma once

#include "TlvPage.h"

#include <functional>
#include <memory>

namespace tlvdea {

using PageFactory = std::function<std::unique_ptr<TlvPage>(std::shared_ptr<TlvMainData>)>;

struct PageTable {
    PageFactory selMethod;   // frmTlvSelMethod
    PageFactory iniImpOrder; // frmIniImpOrder
    PageFactory directB;     // frmDirectB
    PageFactory tradeOffsB;  // frmTradeOffsB
};

// The pages this library has.
PageTable defaultPageTable();

} // namespace tlvdea
