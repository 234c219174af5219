// The host of the DEA sensitivity wizard's tests: it logs every event and answers UnloadSndDEA as the
// main program's handler does, with the method and the release of the object.
#pragma once

#include "SensFixtures.h"

#include <clsSnd_DEAObject.h>
#include <sensitivity_dea/clsSnd_DEA.h>

#include <QTemporaryDir>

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

// A new wizard object held by the host as the main program holds one (made from `made`), given the
// decision written into `dir` through GetCurFileData; the object itself, for its windows.
inline clsSnd_DEAObject* Launch(Host& host, const QTemporaryDir& dir, const DecisionRecords& records,
                                std::shared_ptr<clsSnd_DEAObject> made = std::make_shared<clsSnd_DEAObject>())
{
    clsSnd_DEAObject* object = made.get();
    host.mSendora_DEA.set(made, host);
    made.reset();
    platform::Variant folder(dir.path());
    host.mSendora_DEA->GetCurFileData(folder, 1, WriteDecision(dir, QStringLiteral("Decision.ORX"), records));
    return object;
}

} // namespace snddea::test
