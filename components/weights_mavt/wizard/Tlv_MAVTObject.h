// The wizard object behind the Tlv_MAVT interface: it owns the wizard's data and its three pages, creates
// each page through the page table when it is first needed, shows, hides and releases pages on their
// requests, and relays their results and status texts to the host.
#pragma once

#include "PageTable.h"

#include <weights_mavt/Tlv_MAVT.h>

#include <widgets/WindowReferences.h>

namespace tolvane {

class Tlv_MAVTObject final : public Tlv_MAVT {
public:
    explicit Tlv_MAVTObject(PageTable pages = defaultPageTable());
    ~Tlv_MAVTObject() override;

    void ShowTolvane() override;
    void GetCurFileData(const Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName) override;
    void UnloadTolvane() override;
    platform::EventConnection Advise(Tlv_MAVTEvents& sink) override { return events_.advise(sink); }

    // The pages held now; null when the reference is empty.
    TlvPage* mSelMethod() const { return references_.window(mSelMethod_); }
    TlvPage* mDirectA() const { return references_.window(mDirectA_); }
    TlvPage* mTlvTradeOffsA() const { return references_.window(mTlvTradeOffsA_); }
    const TlvMainData& data() const { return *data_; }

private:
    // The event-receiving references to the pages, in their declaration order.
    enum Reference { mSelMethod_, mDirectA_, mTlvTradeOffsA_, ReferenceCount };

    // The receivers of one page's events: each passes on the events of its page's rows of the relay table
    // to the object's handler of that row, and ignores the rest.
    class SelMethodSink;
    class DirectASink;
    class TradeOffsASink;

    // Handlers of the pages' events.
    void mSelMethod_ShowTlvDirect();
    void mSelMethod_ShowTlvTradeOffsA();
    void mSelMethod_UnloadTolvane(std::int16_t fIndex, bool WeightsDone);
    void mSelMethod_SendMasseges(const QString& Msg);
    void mDirectA_ExportDirectAW(const QString& VJType, std::int16_t RefAttID, VariantArray& Weights,
                                 VariantArray& WeightsH, VariantArray& WeightsL);
    void mDirectA_ShowTlvSelMethod();
    void mDirectA_UnloadDirectA();
    void mDirectA_UnloadTolvane(std::int16_t fIndex, bool WeightsDone);
    void mDirectA_SendMasseges(const QString& Msg);
    void mTlvTradeOffsA_ExportTradeOffsW(const QString& VJType, VariantArray& Weights, VariantArray& WeightsH,
                                         VariantArray& WeightsL);
    void mTlvTradeOffsA_ShowTlvSelMethod();
    void mTlvTradeOffsA_UnloadTolvane(std::int16_t fIndex, bool WeightsDone);
    void mTlvTradeOffsA_SendMasseges(const QString& Msg);

    void raiseUnloadTolvane(std::int16_t fIndex, bool WeightsDone);
    void raiseSendMasseges(const QString& Msg);

    // Makes the page of a reference, connects its events to `sink` (before its load can raise any) and
    // centres it; false when no page could be made.
    bool create(Reference reference, const PageFactory& factory, TlvPageEvents& sink);
    // Shows a method page modally, creating it first when the reference is empty.
    void showMethodPage(Reference reference, const PageFactory& factory, TlvPageEvents& sink);

    PageTable pages_;
    std::shared_ptr<TlvMainData> data_ = std::make_shared<TlvMainData>();
    std::unique_ptr<SelMethodSink> selMethodSink_;
    std::unique_ptr<DirectASink> directASink_;
    std::unique_ptr<TradeOffsASink> tradeOffsASink_;
    platform::EventSource<Tlv_MAVTEvents> events_;
    // Last, so a host that lets go of the object without UnloadTolvane leaves no page that could still
    // raise into it: the pages are released, from the first, before the sinks they are connected to go.
    common::WindowReferences<TlvPage, ReferenceCount> references_;
};

} // namespace tolvane
