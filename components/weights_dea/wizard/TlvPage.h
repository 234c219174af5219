// A page of the DEA weights wizard: the method page, the rank and reference form, or a judgement page.
//
// A page never calls another page. It raises its events to the Tlv_DEA object that created it, which
// shows, hides and releases pages on those requests and relays results and status texts to the host.
#pragma once

#include <mdTlvMain.h>

#include <widgets/EventForm.h>

#include <QString>

#include <cstdint>
#include <memory>

namespace tlvdea {

// Every event any page raises; each page raises its own share, and the object's receiver of a page
// handles that page's share only (the rest are ignored).
struct TlvPageEvents {
    virtual ~TlvPageEvents() = default;
    virtual void UnloadTolvane(std::int16_t /*fIndex*/, bool /*WeightsDone*/) {}
    virtual void ShowTlvIniImpOrder() {}
    virtual void UnloadIniImpOrder() {}
    virtual void ShowTlvDirectB() {}
    virtual void ShowTlvSelMethod() {}
    virtual void ShowTlvTradeOffsB() {}
    virtual void UnloadDirectB() {}
    virtual void UnloadTlvTradeOffsB() {}
    virtual void ExportDirectBW(const QString& /*VJType*/, std::int16_t /*BRefAttID*/, std::int16_t /*CRefAttID*/,
                                Variant& /*RefAttWR*/, VariantArray& /*Weights*/, VariantArray& /*WeightsH*/,
                                VariantArray& /*WeightsL*/)
    {
    }
    virtual void ExportTradeOffsBW(const QString& /*VJType*/, std::int16_t /*BRefAttID*/,
                                   std::int16_t /*CRefAttID*/, Variant& /*RefAttWR*/, VariantArray& /*Weights*/,
                                   VariantArray& /*WeightsH*/, VariantArray& /*WeightsL*/)
    {
    }
    virtual void ExportABScores(VariantArray& /*AX*/, VariantArray& /*AY*/, VariantArray& /*BX*/,
                                VariantArray& /*BY*/, VariantArray& /*AOrientation*/, VariantArray& /*ALX*/,
                                VariantArray& /*ALY*/, VariantArray& /*AUX*/, VariantArray& /*AUY*/)
    {
    }
    virtual void SendMasseges(const QString& /*Msg*/) {}
};

class TlvPage : public common::EventForm<TlvPageEvents> {
public:
    // Every page of one wizard object works on that object's data.
    explicit TlvPage(std::shared_ptr<TlvMainData> data, QWidget* parent = nullptr);

    // Cancel of every page: the wizard ends without weights.
    void cmdCancel_Click();
    // Help of every page: one topic for the whole wizard.
    void cmdHelp_Click();

protected:
    TlvMainData& data() { return *data_; }
    const TlvMainData& data() const { return *data_; }

    // The window's close box is Cancel; the object releases the page when the host answers.
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

private:
    std::shared_ptr<TlvMainData> data_;
};

// The help context of every page of this wizard.
inline constexpr std::int32_t TlvHelpContext = 4005025;

} // namespace tlvdea
