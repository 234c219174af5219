// A stand-in for the MAVT sensitivity wizard: records every call in a log the test holds, and runs the
// test's script while a form is shown (where the real wizard raises its events).
#pragma once

#include "FakeWizard.h"

#include <sensitivity_mavt/SendoraDll.h>

namespace fakes {

class FakeSendoraDll : public FakeWizard<SendoraDll, SendoraDllEvents, FakeSendoraDll, std::int16_t> {
public:
    using FakeWizard::FakeWizard;

    void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName) override
    {
        log().calls << fileDataCall(OrvexDir, FileIndex, PathAndFileName);
    }
    void ShowSendora_MAVT(std::int16_t& frmID) override
    {
        runShow(QStringLiteral("ShowSendora_MAVT"), QStringLiteral("ShowSendora_MAVT(%1)").arg(frmID), frmID);
    }
    void UnloadSendora(std::int16_t& frmID) override { log().calls << QStringLiteral("UnloadSendora(%1)").arg(frmID); }
};

} // namespace fakes
