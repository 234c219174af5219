// The wizard object behind the SendoraDll interface: it reads the decision, owns the two analysis forms
// and the two information dialogs, shows and hides them by form number and relays their events to the
// host, which answers a dialog request and a close request by calling back in.
#pragma once

#include "SndForm.h"

#include <sensitivity_mavt/SendoraDll.h>

#include <widgets/WindowReferences.h>

#include <array>
#include <memory>

namespace sendora {

class SendoraDllObject final : public SendoraDll {
public:
    SendoraDllObject();
    ~SendoraDllObject() override;

    void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName) override;
    void ShowSendora_MAVT(std::int16_t& frmID) override;
    void UnloadSendora(std::int16_t& frmID) override;
    platform::EventConnection Advise(SendoraDllEvents& sink) override { return events_.advise(sink); }

    // The form references, in form-number order (form k is reference k - 1).
    enum Reference { mWEA, mSEA, mASA, mASC, ReferenceCount };
    platform::Form* window(Reference reference) const { return references_.window(reference); }
    const SndMainData& data() const { return *data_; }

private:
    // The relay table: each form event the object handles raises the class event of the same name.
    void mWEA_UnloadSendora(std::int16_t FormID) { relayUnload(FormID); }
    void mWEA_ShowSendora(std::int16_t FormID) { relayShow(FormID); }
    void mWEA_SendMasseges(const QString& Msg) { relayMessage(Msg); }
    void mSEA_UnloadSendora(std::int16_t FormID) { relayUnload(FormID); }
    void mSEA_ShowSendora(std::int16_t FormID) { relayShow(FormID); }
    void mSEA_SendMasseges(const QString& Msg) { relayMessage(Msg); }
    void mSEA_ExportResults() {}
    void mASA_UnloadSendora(std::int16_t FormID) { relayUnload(FormID); }
    void mASC_UnloadSendora(std::int16_t FormID) { relayUnload(FormID); }

    void relayUnload(std::int16_t FormID);
    void relayShow(std::int16_t FormID);
    void relayMessage(const QString& Msg);

    class FormRelay;

    static bool referenceOf(std::int16_t frmID, Reference& reference);
    // Creates the form of a reference and connects its events.
    void create(Reference reference);

    std::shared_ptr<SndMainData> data_ = std::make_shared<SndMainData>();
    std::array<std::unique_ptr<SndFormEvents>, ReferenceCount> relays_;
    platform::EventSource<SendoraDllEvents> events_;
    // Last, so the windows are released before the sinks they are connected to go.
    common::WindowReferences<platform::Form, ReferenceCount> references_;
};

} // namespace sendora
