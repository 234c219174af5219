// A stand-in for the MAVT sensitivity wizard: records every call in a log the test holds, and runs the
// test's script while a form is shown (where the real wizard raises its events).
#pragma once

#include <sensitivity_mavt/SendoraDll.h>

#include <QStringList>

#include <functional>
#include <memory>

namespace fakes {

// What the fakes of one test were asked, in order, across every object they made.
struct WizardLog {
    QStringList calls;
    int created = 0;
    // What the test wants noted each time a wizard's Show method starts (the status text, the pointer),
    // in `atShow`, one entry per Show call.
    std::function<QString()> probe;
    QStringList atShow;

    void shown(const QString& call)
    {
        calls << call;
        if (probe)
            atShow << probe();
    }
};

class FakeSendoraDll : public SendoraDll {
public:
    using Script = std::function<void(FakeSendoraDll&, std::int16_t form)>;

    FakeSendoraDll(std::shared_ptr<WizardLog> log, Script whileShown = {})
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
    void ShowSendora_MAVT(std::int16_t& frmID) override
    {
        const auto self = keepAlive();
        log_->shown(QStringLiteral("ShowSendora_MAVT(%1)").arg(frmID));
        if (whileShown_)
            whileShown_(*this, frmID);
        log_->calls << QStringLiteral("ShowSendora_MAVT returns");
    }
    void UnloadSendora(std::int16_t& frmID) override { log_->calls << QStringLiteral("UnloadSendora(%1)").arg(frmID); }

    platform::EventConnection Advise(SendoraDllEvents& sink) override { return events.advise(sink); }

    platform::EventSource<SendoraDllEvents> events;

private:
    std::shared_ptr<WizardLog> log_;
    Script whileShown_;
};

} // namespace fakes
