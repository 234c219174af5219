// A stand-in for the DEA sensitivity wizard: records every call in a log the test holds, and runs the
// test's script while a form is shown (where the real wizard raises its events).
#pragma once

#include "FakeWizard.h"

#include <sensitivity_dea/clsSnd_DEA.h>

namespace fakes {

class FakeSndDEA : public FakeWizard<clsSnd_DEA, clsSnd_DEAEvents, FakeSndDEA, std::int16_t> {
public:
    using FakeWizard::FakeWizard;

    void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName) override
    {
        log().calls << fileDataCall(OrvexDir, FileIndex, PathAndFileName);
    }
    void ShowSendora_DEA(std::int16_t& frmID) override
    {
        runShow(QStringLiteral("ShowSendora_DEA"), QStringLiteral("ShowSendora_DEA(%1)").arg(frmID), frmID);
    }
    void UnloadSndDEA(std::int16_t FormID) override { log().calls << QStringLiteral("UnloadSndDEA(%1)").arg(FormID); }
};

} // namespace fakes
