// A stand-in for the DEA sensitivity wizard: records every call in a log the test holds, and runs the
// test's script while a form is shown (where the real wizard raises its events).
#pragma once

#include "FakeSendoraDll.h"

#include <sensitivity_dea/clsSnd_DEA.h>

namespace fakes {

class FakeSndDEA : public clsSnd_DEA {
public:
    using Script = std::function<void(FakeSndDEA&, std::int16_t form)>;

    FakeSndDEA(std::shared_ptr<WizardLog> log, Script whileShown = {})
        : log_(std::move(log)), whileShown_(std::move(whileShown))
    {
        ++log_->created;
    }

    void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName) override
    {
        log_->calls << QStringLiteral("GetCurFileData(%1, %2, %3)")
                           .arg(OrvexDir.stringValue())
                           .arg(FileIndex)
                           .arg(PathAndFileName);
    }
    void ShowSendora_DEA(std::int16_t& frmID) override
    {
        const auto self = keepAlive();
        log_->shown(QStringLiteral("ShowSendora_DEA(%1)").arg(frmID));
        if (whileShown_)
            whileShown_(*this, frmID);
        log_->calls << QStringLiteral("ShowSendora_DEA returns");
    }
    void UnloadSndDEA(std::int16_t FormID) override { log_->calls << QStringLiteral("UnloadSndDEA(%1)").arg(FormID); }

    platform::EventConnection Advise(clsSnd_DEAEvents& sink) override { return events.advise(sink); }

    platform::EventSource<clsSnd_DEAEvents> events;

private:
    std::shared_ptr<WizardLog> log_;
    Script whileShown_;
};

} // namespace fakes
