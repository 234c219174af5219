// What every wizard stand-in shares: the log the test holds, the wizard's events the test raises in its
// name, and a modal Show call that runs the test's script inside it, where the real wizard raises its
// events.
#pragma once

#include "FakeLog.h"

#include <platform/core/Events.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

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

inline QString fileDataCall(const platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path)
{
    return QStringLiteral("GetCurFileData(%1, %2, %3)").arg(text(OrvexDir)).arg(FileIndex).arg(path);
}

// The base of the stand-in `Self` for the wizard interface `Interface` raising `Events`; its script
// receives the stand-in and `ScriptArgs` (the form number of a wizard with several forms).
template <class Interface, class Events, class Self, class... ScriptArgs>
class FakeWizard : public Interface {
public:
    using Script = std::function<void(Self&, ScriptArgs...)>;

    explicit FakeWizard(std::shared_ptr<WizardLog> log, Script whileShown = {})
        : log_(std::move(log)), whileShown_(std::move(whileShown))
    {
        ++log_->created;
    }

    platform::EventConnection Advise(Events& sink) override { return events.advise(sink); }

    platform::EventSource<Events> events;

protected:
    WizardLog& log() const { return *log_; }

    // Logs `call` as the Show method `method` starting, runs the script, then logs "<method> returns".
    void runShow(const QString& method, const QString& call, ScriptArgs... args)
    {
        const auto self = this->keepAlive();
        log_->shown(call);
        if (whileShown_)
            whileShown_(static_cast<Self&>(*this), args...);
        log_->calls << method + QStringLiteral(" returns");
    }

private:
    std::shared_ptr<WizardLog> log_;
    Script whileShown_;
};

} // namespace fakes
