// The wizard object behind the clsWTP interface: it reads the decision, keeps the DEA weights the host
// hands over, owns the two forms, shows them by form number and relays their events to the host.
#pragma once

#include "WtpForm.h"

#include <wtp/clsWTP.h>

#include <widgets/WindowReferences.h>

#include <array>
#include <memory>

namespace paywick {

class clsWTPObject final : public clsWTP {
public:
    clsWTPObject();
    ~clsWTPObject() override;

    void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName) override;
    void ShowPaywick(std::int16_t& frmID) override;
    void UnloadPaywick() override;
    void TransferWeights(std::int16_t AltNum, std::int16_t AttNum, platform::VariantArray& AttW) override;
    platform::EventConnection Advise(clsWTPEvents& sink) override { return events_.advise(sink); }

    enum Reference { mWTP, mWTP_DEA, ReferenceCount };
    platform::Form* window(Reference reference) const { return references_.window(reference); }
    const WtpMainData& data() const { return *data_; }

private:
    // The relay table: both forms' events raise the class's events of the same name.
    void mWTP_SendMasseges(const QString& Msg) { relayMessage(Msg); }
    void mWTP_UnloadPaywick() { relayUnload(); }
    void mWTP_DEA_SendMasseges(const QString& Msg) { relayMessage(Msg); }
    void mWTP_DEA_UnloadPaywick() { relayUnload(); }
    void relayMessage(const QString& Msg);
    void relayUnload();

    class FormRelay;

    std::shared_ptr<WtpMainData> data_ = std::make_shared<WtpMainData>();
    std::array<std::unique_ptr<WtpFormEvents>, ReferenceCount> relays_;
    platform::EventSource<clsWTPEvents> events_;
    // Last, so the windows are released before the sinks they are connected to go.
    common::WindowReferences<platform::Form, ReferenceCount> references_;
};

} // namespace paywick
