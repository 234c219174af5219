// A priority page of the wizard: the MAVT, AHP or DEA page. A page never talks to the host: it raises its
// events to the PrilvaneDll object that made it, which relays or answers them. Every page and dialog of
// one object computes from that object's data and draws with its chart module.
#pragma once

#include <mdPCMain.h>

#include <widgets/EventForm.h>
#include <widgets/mdPlvGraphs.h>

#include <QString>

#include <cstdint>
#include <memory>

namespace prilvane {

// The events of the three pages. The MAVT and AHP pages declare UnloadPrilvane, SendMasseges, their hide
// event, ExportMAVTData or ExportAHPData, ShowLegend; the DEA page UnloadPrilvane, ShowSimploSettings,
// SendMasseges, its hide event, ExportDEAData, ExportSimploSettings. A page raises only its own.
struct PlvPageEvents {
    virtual ~PlvPageEvents() = default;
    virtual void UnloadPrilvane() = 0;
    virtual void SendMasseges(const QString& Msg) = 0;
    // The page's own hide event: UnloadPlvMAVT, UnloadPlvAHP or UnloadPlvDEA.
    virtual void UnloadPage() = 0;
    virtual void ExportMAVTData(VariantArray& FinalWeights, VariantArray& FinalWeightsU, VariantArray& FinalWeightsL,
                                VariantArray& AltPriorityVal, VariantArray& AltPriOrder) = 0;
    virtual void ExportAHPData(VariantArray& FinalWeights, VariantArray& FinalWeightsU, VariantArray& FinalWeightsL,
                               VariantArray& AltPriorityVal, VariantArray& AltPriOrder) = 0;
    virtual void ShowLegend() = 0;
    virtual void ShowSimploSettings() = 0;
    virtual void ExportDEAData(std::int16_t RTSType, VariantArray& FinalWeights, VariantArray& FinalWeightsU,
                               VariantArray& FinalWeightsL, VariantArray& AltPriorityVal, VariantArray& AltPriOrder,
                               VariantArray& AttW) = 0;
    virtual void ExportSimploSettings(std::int16_t IterationTimes, double ZeroApproxVal) = 0;
};

class PlvPage : public common::EventForm<PlvPageEvents> {
public:
    PlvPage(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts, QWidget* parent = nullptr)
        : EventForm(parent), data_(std::move(data)), charts_(std::move(charts))
    {
    }

protected:
    // The page's hide event, then the end of the wizard: what Cancel and Close do.
    void endWizard()
    {
        raise([](PlvPageEvents& e) { e.UnloadPage(); });
        raise([](PlvPageEvents& e) { e.UnloadPrilvane(); });
    }
    // The close box ends the wizard as Cancel does; the page stays until the wizard releases it.
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override
    {
        if (mode != platform::UnloadMode::FormControlMenu)
            return;
        cancel = true;
        endWizard();
    }

    PCMainData& data() { return *data_; }
    const PCMainData& data() const { return *data_; }
    common::mdPlvGraphs& charts() { return *charts_; }

private:
    std::shared_ptr<PCMainData> data_;
    std::shared_ptr<common::mdPlvGraphs> charts_;
};

} // namespace prilvane
