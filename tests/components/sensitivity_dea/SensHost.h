// The host of the DEA sensitivity wizard's tests: it logs every event and answers UnloadSndDEA as the
// main program's handler does, with the method and the release of the object.
#pragma once

#include <sensitivity_dea/clsSnd_DEA.h>

#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace snddea::test {

using platform::VariantArray;

// The host's handlers: UnloadSndDEA is answered with the method and the release of the object.
struct Host : clsSnd_DEAEvents {
    platform::WithEvents<clsSnd_DEA, clsSnd_DEAEvents> mSendora_DEA;
    std::vector<std::string> events;
    QStringList messages;
    std::vector<const VariantArray*> arrays;
    std::vector<VariantArray> exported; // copies of the last export's arrays
    std::function<void()> onUnload; // after the method, before the release

    void ExportData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P, VariantArray& R) override
    {
        events.push_back("ExportData");
        arrays = {&W, &U, &L, &P, &R};
        exported = {W, U, L, P, R};
    }
    void UnloadSndDEA(std::int16_t FormID) override
    {
        events.push_back("UnloadSndDEA(" + std::to_string(FormID) + ")");
        if (!mSendora_DEA)
            return;
        mSendora_DEA->UnloadSndDEA(FormID);
        if (onUnload)
            onUnload();
        mSendora_DEA.reset();
    }
    void SendMasseges(const QString& Msg) override
    {
        events.push_back("SendMasseges");
        messages << Msg;
    }
};

} // namespace snddea::test
