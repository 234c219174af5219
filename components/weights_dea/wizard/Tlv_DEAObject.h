// The wizard object behind the Tlv_DEA interface: it owns the wizard's data and its four pages, creates
// each page through the page table when it is needed, shows, hides and releases pages on their requests,
// and relays their results and status texts to the host.
#pragma once

#include "PageTable.h"

#include <weights_dea/Tlv_DEA.h>

#include <widgets/WindowReferences.h>

namespace tlvdea {

class Tlv_DEAObject final : public Tlv_DEA {
public:
    explicit Tlv_DEAObject(PageTable pages = defaultPageTable());
    ~Tlv_DEAObject() override;

    void ShowTolvane() override;
    void GetCurFileData(Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName) override;
    void UnloadTolvane() override;
    void TranferABCoordinates(VariantArray& AX, VariantArray& AY, VariantArray& BX, VariantArray& BY,
                              VariantArray& AOrientation, VariantArray& ALX, VariantArray& ALY, VariantArray& AUX,
                              VariantArray& AUY) override;
    platform::EventConnection Advise(Tlv_DEAEvents& sink) override { return events_.advise(sink); }

    // The pages held now; null when the reference is empty.
    TlvPage* mSelMethod() const { return references_.window(mSelMethod_); }
    TlvPage* mIniImpOrder() const { return references_.window(mIniImpOrder_); }
    TlvPage* mDirectB() const { return references_.window(mDirectB_); }
    TlvPage* mTlvTradeOffsB() const { return references_.window(mTlvTradeOffsB_); }
    const TlvMainData& data() const { return *data_; }
    TlvMainData& data() { return *data_; }

private:
    // The event-receiving references to the pages, in their declaration order.
    enum Reference { mSelMethod_, mIniImpOrder_, mDirectB_, mTlvTradeOffsB_, ReferenceCount };

    // The receivers of one page's events: each passes its page's rows of the relay table on to the
    // object's handlers.
    class SelMethodSink;
    class IniImpOrderSink;
    class DirectBSink;
    class TradeOffsBSink;

    void mSelMethod_ShowTlvIniImpOrder();
    void mIniImpOrder_ShowTlvDirectB();
    void mIniImpOrder_ShowTlvTradeOffsB();
    void mIniImpOrder_ShowTlvSelMethod();
    void mIniImpOrder_UnloadIniImpOrder();
    void mDirectB_UnloadDirectB();
    void mTlvTradeOffsB_UnloadTlvTradeOffsB();
    void raiseExportDirectBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID,
                             Variant& RefAttWR, VariantArray& Weights, VariantArray& WeightsH,
                             VariantArray& WeightsL);
    void raiseExportABScores(VariantArray& AX, VariantArray& AY, VariantArray& BX, VariantArray& BY,
                             VariantArray& AOrientation, VariantArray& ALX, VariantArray& ALY, VariantArray& AUX,
                             VariantArray& AUY);
    void raiseUnloadTolvane(std::int16_t fIndex, bool WeightsDone);
    void raiseSendMasseges(const QString& Msg);

    // Makes the page of a reference, connects its events to `sink` (before its Load can raise any) and
    // centres it, which loads it; false when no page could be made.
    bool create(Reference reference, const PageFactory& factory, TlvPageEvents& sink);
    // Hides the page shown now and shows a judgement page modally, a new one when its reference is empty.
    void showJudgementPage(Reference reference, const PageFactory& factory, TlvPageEvents& sink);
    // Back from a judgement page: it goes, and the reference page is shown again as it was left.
    void backFromJudgementPage(Reference reference);
    // The decision has an attribute in each group; otherwise the user is told and the run cannot start.
    bool hasBothGroups() const;

    PageTable pages_;
    std::shared_ptr<TlvMainData> data_ = std::make_shared<TlvMainData>();
    std::unique_ptr<SelMethodSink> selMethodSink_;
    std::unique_ptr<IniImpOrderSink> iniImpOrderSink_;
    std::unique_ptr<DirectBSink> directBSink_;
    std::unique_ptr<TradeOffsBSink> tradeOffsBSink_;
    platform::EventSource<Tlv_DEAEvents> events_;
    // Last, so a host that lets go of the object without UnloadTolvane leaves no page that could still
    // raise into it: the pages are released, from the first, before the sinks they are connected to go.
    common::WindowReferences<TlvPage, ReferenceCount> references_;
};

} // namespace tlvdea
