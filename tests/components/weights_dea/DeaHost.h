// The host as the main program's handlers answer the DEA weights wizard: status texts and exports are
// logged (the arrays copied during the event), and UnloadTolvane is answered by the method of that name
// and the release of the host's only reference, inside the event.
#pragma once

#include <weights_dea/Tlv_DEA.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace deatest {

// Stands in for the listener of Tlv_DEA: each handler adds an entry to the events log, and the
// values that came with it go to exports, points or messages. A test reads the order of events
// from the log and the values from the other members. The component is held in mTolvaneDEA, which
// the unload handler empties, so it can't be reached through the host afterwards.
struct Host : Tlv_DEAEvents {
    platform::WithEvents<Tlv_DEA, Tlv_DEAEvents> mTolvaneDEA;
    std::vector<std::string> events;
    QStringList messages;

    // ExportDirectBW fills this by position, so the field order must match the order written
    // there, with WeightsH before WeightsL.
    struct Export {
        QString VJType;
        std::int16_t BRefAttID = -1;
        std::int16_t CRefAttID = -1;
        platform::Variant RefAttWR;
        std::vector<platform::Variant> Weights, WeightsH, WeightsL;
    };
    std::vector<Export> exports;
    std::vector<std::vector<platform::Variant>> points; // the nine arrays of the last ExportABScores

    // An array that hasn't exactly one dimension gives an empty vector, and its bounds are not
    // asked for. The copy counts from 0 whatever the lower bound: 1 to 3 become elements 0 to 2.
    static std::vector<platform::Variant> copy(const platform::VariantArray& a)
    {
        std::vector<platform::Variant> v;
        if (a.dims() == 1)
            for (int i = a.lbound(); i <= a.ubound(); ++i)
                v.push_back(a(i));
        return v;
    }

    void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) override
    {
        events.push_back("UnloadTolvane(" + std::to_string(fIndex) + (WeightsDone ? ", True)" : ", False)"));
        // A further unload after the release is still logged, but finds the member empty and calls
        // nothing.
        if (mTolvaneDEA) {
            mTolvaneDEA->UnloadTolvane();
            mTolvaneDEA.reset();
        }
    }
    void ExportDirectBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID,
                        platform::Variant& RefAttWR, platform::VariantArray& Weights,
                        platform::VariantArray& WeightsH, platform::VariantArray& WeightsL) override
    {
        events.push_back("ExportDirectBW(" + VJType.toStdString() + ")");
        exports.push_back({VJType, BRefAttID, CRefAttID, RefAttWR, copy(Weights), copy(WeightsH), copy(WeightsL)});
    }
    void ExportTradeOffsBW(const QString&, std::int16_t, std::int16_t, platform::Variant&, platform::VariantArray&,
                           platform::VariantArray&, platform::VariantArray&) override
    {
        events.emplace_back("ExportTradeOffsBW");
    }
    void ExportABScores(platform::VariantArray& AX, platform::VariantArray& AY, platform::VariantArray& BX,
                        platform::VariantArray& BY, platform::VariantArray& AOrientation,
                        platform::VariantArray& ALX, platform::VariantArray& ALY, platform::VariantArray& AUX,
                        platform::VariantArray& AUY) override
    {
        events.push_back("ExportABScores");
        points.clear();
        // The parameter order is kept, so points[0] is AX, points[4] is AOrientation and points[8]
        // is AUY.
        for (const platform::VariantArray* a : {&AX, &AY, &BX, &BY, &AOrientation, &ALX, &ALY, &AUX, &AUY})
            points.push_back(copy(*a));
    }
    void SendMasseges(const QString& Msg) override
    {
        events.push_back("SendMasseges");
        messages << Msg;
    }

    int count(const std::string& event) const
    {
        // Only whole entries match, so an unload has to be asked for with its arguments, as in
        // UnloadTolvane(7, True).
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

} // namespace deatest
