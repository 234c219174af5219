// A page of the MAVT weights wizard: the method selection page, the direct page or the trade-offs page.
//
// A page never calls another page. It raises its events to the Tlv_MAVT object that created it, which
// shows, hides and releases pages on those requests and relays results and status texts to the host.
#pragma once

#include <mdTlvMain.h>

#include <platform/core/Events.h>
#include <platform/forms/Form.h>

#include <QString>

#include <cstdint>
#include <memory>

namespace tolvane {

// Every event any page raises; each page raises its own share of them.
struct TlvPageEvents {
    virtual ~TlvPageEvents() = default;
    virtual void ShowTlvDirect() = 0;
    virtual void ShowTlvTradeOffsA() = 0;
    virtual void ShowTlvSelMethod() = 0;
    virtual void UnloadDirectA() = 0;
    virtual void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) = 0;
    virtual void ExportDirectAW(const QString& VJType, std::int16_t RefAttID, VariantArray& Weights,
                                VariantArray& WeightsH, VariantArray& WeightsL) = 0;
    virtual void ExportTradeOffsW(const QString& VJType, VariantArray& Weights, VariantArray& WeightsH,
                                  VariantArray& WeightsL) = 0;
    virtual void SendMasseges(const QString& Msg) = 0;
};

class TlvPage : public platform::Form {
    Q_OBJECT
public:
    // Every page of one wizard object works on that object's data.
    explicit TlvPage(std::shared_ptr<TlvMainData> data, QWidget* parent = nullptr);

    platform::EventConnection Advise(TlvPageEvents& sink) { return events_.advise(sink); }

    // Cancel of the page: the wizard ends without weights.
    virtual void cmdCancel_Click();
    // Help of every page: one topic for the whole wizard.
    void cmdHelp_Click();

protected:
    TlvMainData& data() { return *data_; }
    const TlvMainData& data() const { return *data_; }

    // Raises an event: raise([&](TlvPageEvents& e) { e.ShowTlvDirect(); }).
    template <class Handler>
    void raise(Handler&& handler)
    {
        events_.raise(std::forward<Handler>(handler));
    }

    // The window's close box is Cancel; the object releases the page when the host answers.
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

private:
    std::shared_ptr<TlvMainData> data_;
    platform::EventSource<TlvPageEvents> events_;
};

// The help context of every page of this wizard.
inline constexpr std::int32_t TlvHelpContext = 4005025;

} // namespace tolvane
