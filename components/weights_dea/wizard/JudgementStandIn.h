// The judgement pages until they are built: the direct page (frmDirectB) and the trade-off page
// (frmTradeOffsB) say that they are not built yet, and their Back, Cancel and Finish raise their events
// in the order of the pages they stand for. Finish exports the starting or stored ratios as they are.
#pragma once

#include "TlvPage.h"

namespace platform {
class CommandButton;
class Label;
} // namespace platform

namespace tlvdea {

class JudgementStandIn : public TlvPage {
public:
    enum class Method { Direct, TradeOffs };
    JudgementStandIn(std::shared_ptr<TlvMainData> data, Method method);

    void cmdBack_Click();
    void cmdFinish_Click();

    const Method method;
    platform::Label* lblNotBuilt;
    platform::CommandButton* cmdBack;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdFinish;
};

} // namespace tlvdea
