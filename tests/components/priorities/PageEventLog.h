// A page's own events as a test records them: each event's name in the order raised, the status texts,
// and what the DEA page's exports carried.
#pragma once

#include <PlvPage.h>

#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace prilvane {

struct PageEventLog final : PlvPageEvents {
    std::vector<std::string> events;
    QStringList messages;
    std::int16_t RTSType = -1;
    std::vector<VariantArray> exported; // ExportDEAData's arrays in argument order
    std::int16_t IterationTimes = 0;
    double ZeroApproxVal = 0;

    // The events other than the status texts.
    std::vector<std::string> endEvents() const
    {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e != "SendMasseges")
                out.push_back(e);
        return out;
    }

    void UnloadPrilvane() override { events.push_back("UnloadPrilvane"); }
    // Called with every status text as it is raised, inside the page's own work.
    std::function<void(const QString&)> onMessage;

    void SendMasseges(const QString& Msg) override
    {
        events.push_back("SendMasseges");
        messages << Msg;
        if (onMessage)
            onMessage(Msg);
    }
    void UnloadPage() override { events.push_back("UnloadPage"); }
    void ExportMAVTData(VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&) override
    {
        events.push_back("ExportMAVTData");
    }
    void ExportAHPData(VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&) override
    {
        events.push_back("ExportAHPData");
    }
    void ShowLegend() override { events.push_back("ShowLegend"); }
    void ShowSimploSettings() override { events.emplace_back("ShowSimploSettings"); }
    void ExportDEAData(std::int16_t rts, VariantArray& FinalWeights, VariantArray& FinalWeightsU,
                       VariantArray& FinalWeightsL, VariantArray& AltPriorityVal, VariantArray& AltPriOrder,
                       VariantArray& AttW) override
    {
        events.push_back("ExportDEAData");
        RTSType = rts;
        exported = {FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder, AttW};
    }
    void ExportSimploSettings(std::int16_t iterations, double zero) override
    {
        events.emplace_back("ExportSimploSettings");
        IterationTimes = iterations;
        ZeroApproxVal = zero;
    }
};

} // namespace prilvane
