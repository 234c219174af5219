// The host as the main program's handlers answer the weights wizard: status texts and exports are
// logged (the arrays copied during the event), and UnloadTolvane is answered by the method of that name
// and the release of the host's only reference, inside the event.
#pragma once

#include <weights_mavt/Tlv_MAVT.h>

#include <QStringList>

#include <string>
#include <vector>

namespace tlvtest {

struct Host : Tlv_MAVTEvents {
    platform::WithEvents<Tlv_MAVT, Tlv_MAVTEvents> mTolvaneMAVT;
    std::vector<std::string> events;
    QStringList messages;

    struct Export {
        QString VJType;
        std::int16_t RefAttID = -1;
        std::vector<double> Weights, WeightsH, WeightsL;
        int lower = -1; // lower bound of the arrays
    };
    std::vector<Export> exports;

    static std::vector<double> copy(const platform::VariantArray& a)
    {
        std::vector<double> v;
        for (int i = a.lbound(); i <= a.ubound(); ++i) {
            EXPECT_EQ(a(i).type(), platform::VarType::Double) << "element " << i;
            v.push_back(a(i).numberOrZero());
        }
        return v;
    }

    void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) override
    {
        events.push_back("UnloadTolvane(" + std::to_string(fIndex) + (WeightsDone ? ", True)" : ", False)"));
        if (mTolvaneMAVT) {
            mTolvaneMAVT->UnloadTolvane();
            mTolvaneMAVT.reset();
        }
    }
    void ExportDirectAW(const QString& VJType, std::int16_t RefAttID, platform::VariantArray& Weights,
                        platform::VariantArray& WeightsH, platform::VariantArray& WeightsL) override
    {
        events.push_back("ExportDirectAW");
        exports.push_back({VJType, RefAttID, copy(Weights), copy(WeightsH), copy(WeightsL), Weights.lbound()});
    }
    void ExportTradeOffsW(const QString& VJType, platform::VariantArray& Weights, platform::VariantArray& WeightsH,
                          platform::VariantArray& WeightsL) override
    {
        events.emplace_back("ExportTradeOffsW");
        exports.push_back({VJType, -1, copy(Weights), copy(WeightsH), copy(WeightsL), Weights.lbound()});
    }
    void SendMasseges(const QString& Msg) override
    {
        events.push_back("SendMasseges");
        messages << Msg;
    }

    int count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
};

} // namespace tlvtest
