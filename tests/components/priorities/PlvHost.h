// The host of the priority wizard's tests: it logs every event it receives and answers them as the main
// program's handlers do.
#pragma once

#include <priorities/PrilvaneDll.h>

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace prilvane::test {

using platform::Variant;
using platform::VariantArray;

// Arrays are looked at during the event; UnloadPrilvane is answered with the method and the release of
// the object held in mPrilvane (when there is one).
struct LoggingHost : PrilvaneDllEvents {
    platform::WithEvents<PrilvaneDll, PrilvaneDllEvents> mPrilvane;
    std::vector<std::string> events;
    QStringList messages;
    std::vector<const VariantArray*> arrays; // the arrays of the last export, in argument order
    std::vector<VariantArray> exported;      // copies of them, for a look after the event
    std::vector<int> upperBounds;
    std::int16_t RTSType = -1;
    std::int16_t IterationTimes = 0;
    double ZeroApproxVal = 0;
    Variant priority2;
    std::function<void()> onUnloadPrilvane; // runs in the handler, after the method, before the release
    std::function<void(PrilvaneDll&)> beforeShow; // the transfers of a launch, after GetCurFileData

    void keep(std::initializer_list<VariantArray*> passed)
    {
        arrays.assign(passed.begin(), passed.end());
        upperBounds.clear();
        exported.clear();
        for (const VariantArray* a : passed) {
            upperBounds.push_back(a->ubound(a->dims()));
            exported.push_back(*a);
        }
    }

    void UnloadPrilvane() override
    {
        events.push_back("UnloadPrilvane");
        if (!mPrilvane)
            return;
        mPrilvane->UnloadPrilvane();
        if (onUnloadPrilvane)
            onUnloadPrilvane();
        mPrilvane.reset();
    }
    void SendMasseges(const QString& Msg) override
    {
        events.push_back("SendMasseges");
        messages << Msg;
    }
    void ExportMAVTData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P, VariantArray& R) override
    {
        events.push_back("ExportMAVTData");
        keep({&W, &U, &L, &P, &R});
        priority2 = P.contains(2) ? P(2) : Variant();
    }
    void ExportDEAData(std::int16_t rts, VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P,
                       VariantArray& R, VariantArray& AttW) override
    {
        events.push_back("ExportDEAData");
        RTSType = rts;
        keep({&W, &U, &L, &P, &R, &AttW});
        priority2 = P.contains(2) ? P(2) : Variant();
    }
    void ExportAHPData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P, VariantArray& R) override
    {
        events.push_back("ExportAHPData");
        keep({&W, &U, &L, &P, &R});
        priority2 = P.contains(2) ? P(2) : Variant();
    }
    void ExportSimploSettings(std::int16_t iterations, double zero) override
    {
        events.emplace_back("ExportSimploSettings");
        IterationTimes = iterations;
        ZeroApproxVal = zero;
    }
};

} // namespace prilvane::test
