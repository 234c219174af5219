// The wizard object behind the PrilvaneDll interface: it owns the wizard's data, its chart module and its
// windows, creates the page of the document's model through the page table, shows and hides it, opens the
// dialogs the pages ask for, and relays the pages' results, status texts and close requests to the host.
#pragma once

#include "PlvPageTable.h"

#include <priorities/PrilvaneDll.h>

#include <widgets/WindowReferences.h>

#include <QPointer>


namespace prilvane {

class PrilvaneDllObject final : public PrilvaneDll {
public:
    explicit PrilvaneDllObject(PlvPageTable pages = defaultPageTable());
    ~PrilvaneDllObject() override;

    void GetCurFileData(const Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName) override;
    void ShowPrilvane() override;
    void UnloadPrilvane() override;
    void TranferPairCompData(std::int16_t TargetCritID, bool Created, std::int16_t CritNum, std::int16_t SelScaleType,
                             const VariantArray& Element, const VariantArray& ElementLow,
                             const VariantArray& ElementHigh) override;
    void TransferCritInfo(std::int16_t TotalCritNum, const VariantArray& CritName, const VariantArray& CritProperty,
                          const VariantArray& CritDefinition, const VariantArray& CritTag,
                          const VariantArray& SubCritNum) override;
    platform::EventConnection Advise(PrilvaneDllEvents& sink) override { return events_.advise(sink); }

    // The event-receiving references, in their declaration order.
    enum Reference { mPlvMAVT, mPlvDEA, mPlvAHP, mSimploSettings, mLegend, ReferenceCount };
    // The window a reference holds; null when it is empty.
    platform::Form* window(Reference reference) const { return references_.window(reference); }
    const PCMainData& data() const { return *data_; }
    common::mdPlvGraphs& charts() const { return *charts_; }

private:
    // The handlers of the windows' events, one per event a window raises.
    void mPlvMAVT_ExportMAVTData(VariantArray& FinalWeights, VariantArray& FinalWeightsU, VariantArray& FinalWeightsL,
                                 VariantArray& AltPriorityVal, VariantArray& AltPriOrder);
    void mPlvMAVT_SendMasseges(const QString& Msg);
    void mPlvMAVT_ShowLegend();
    void mPlvMAVT_UnloadPlvMAVT();
    void mPlvMAVT_UnloadPrilvane();
    void mPlvAHP_ExportAHPData(VariantArray& FinalWeights, VariantArray& FinalWeightsU, VariantArray& FinalWeightsL,
                               VariantArray& AltPriorityVal, VariantArray& AltPriOrder);
    void mPlvAHP_SendMasseges(const QString& Msg);
    void mPlvAHP_ShowLegend();
    void mPlvAHP_UnloadPlvAHP();
    void mPlvAHP_UnloadPrilvane();
    void mPlvDEA_ExportDEAData(std::int16_t RTSType, VariantArray& FinalWeights, VariantArray& FinalWeightsU,
                               VariantArray& FinalWeightsL, VariantArray& AltPriorityVal, VariantArray& AltPriOrder,
                               VariantArray& AttW);
    void mPlvDEA_ExportSimploSettings(std::int16_t IterationTimes, double ZeroApproxVal);
    void mPlvDEA_SendMasseges(const QString& Msg);
    void mPlvDEA_ShowSimploSettings();
    void mPlvDEA_UnloadPlvDEA();
    void mPlvDEA_UnloadPrilvane();
    void mLegend_UnloadLegend();
    void mSimploSettings_UnloadSimploSettings();

    // What the three pages' relays have in common.
    void relaySendMasseges(const QString& Msg);
    void relayUnloadPrilvane();
    void showLegend();
    void hidePage(Reference page);

    // Each page's sink: the events of that page reach its handlers above; any other event is not
    // expected of it and goes nowhere.
    struct PageHandlers;
    static const PageHandlers MAVTHandlers;
    static const PageHandlers AHPHandlers;
    static const PageHandlers DEAHandlers;
    class PageRelay;
    struct LegendRelay final : common::dlgLegendEvents {
        PrilvaneDllObject* owner = nullptr;
        void UnloadLegend() override { owner->mLegend_UnloadLegend(); }
    };
    struct SimploSettingsRelay final : common::dlgSimploSettingsEvents {
        PrilvaneDllObject* owner = nullptr;
        void UnloadSimploSettings() override { owner->mSimploSettings_UnloadSimploSettings(); }
    };

    // Creates the window of a reference through the page table and connects its events; false when the
    // table has no such window.
    bool create(Reference reference);

    PlvPageTable pages_;
    std::shared_ptr<PCMainData> data_ = std::make_shared<PCMainData>();
    std::shared_ptr<common::mdPlvGraphs> charts_ = std::make_shared<common::mdPlvGraphs>();
    std::unique_ptr<PlvPageEvents> mavtRelay_;
    std::unique_ptr<PlvPageEvents> ahpRelay_;
    std::unique_ptr<PlvPageEvents> deaRelay_;
    LegendRelay legendRelay_;
    SimploSettingsRelay simploSettingsRelay_;
    platform::EventSource<PrilvaneDllEvents> events_;
    // Last, so the windows are released before the sinks they are connected to go.
    common::WindowReferences<platform::Form, ReferenceCount> references_;
};

} // namespace prilvane
