// What the DEA sensitivity evaluation shows, and where: its status texts, its busy stretch and its
// progress leave the engine through this interface. Each analysis form implements it (the busy stretch
// as the hourglass pointer, the progress as its efficiency chart repainted); tests record it.
#pragma once

#include <QString>

namespace snddea {

class EngineView {
public:
    virtual ~EngineView() = default;

    // A status text for the host's status bar.
    virtual void SendMasseges(const QString& Msg) = 0;

    // A busy stretch; every BeginBusy is followed by one EndBusy, on every path.
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;

    // An evaluation of every alternative has solved the first `evaluated` of them.
    virtual void Progress(int evaluated) = 0;
};

// Holds a busy stretch of the view for as long as it lives.
class BusyScope {
public:
    explicit BusyScope(EngineView& view) : view_(view) { view_.BeginBusy(); }
    ~BusyScope() { view_.EndBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    EngineView& view_;
};

} // namespace snddea
