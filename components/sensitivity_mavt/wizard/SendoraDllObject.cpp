/*
 * Turns form numbers from the host into forms, and events from those forms back into events for
 * the host. The host first has a file read into the shared data, then asks for a form by number;
 * an analysis form opens only when that data holds a decision and usable weights. Each form
 * reports through its own relay, which calls the handler for that form, and the handler raises the
 * host event. A close request only travels outwards: the form goes away when the host answers with
 * UnloadSendora.
 */
#include "SendoraDllObject.h"

#include "frmASA.h"
#include "frmASC.h"
#include "frmSEA.h"
#include "frmWEA.h"

#include <SensitivityRules.h>

#include <widgets/Center.h>
#include <widgets/OpenRelatedFile.h>

#include <platform/core/Conversions.h>
#include <platform/ui/MsgBox.h>

#include <utility>

namespace sendora {

// One form's sink: its events reach the object's handlers of that form.
class SendoraDllObject::FormRelay final : public SndFormEvents {
public:
    // Keeps a plain reference to the owner, so a relay must not outlive the object that holds it
    // in relays_.
    FormRelay(SendoraDllObject& owner, Reference form) : o_(owner), form_(form) {}

    void UnloadSendora(std::int16_t FormID) override
    {
        switch (form_) {
        case mWEA: o_.mWEA_UnloadSendora(FormID); break;
        case mSEA: o_.mSEA_UnloadSendora(FormID); break;
        case mASA: o_.mASA_UnloadSendora(FormID); break;
        case mASC: o_.mASC_UnloadSendora(FormID); break;
        case ReferenceCount: break;
        }
    }
    void ShowSendora(std::int16_t FormID) override
    {
        // Requests to open a dialog are passed on only from the two analysis forms; the same event
        // from an information dialog would be dropped here.
        if (form_ == mWEA)
            o_.mWEA_ShowSendora(FormID);
        else if (form_ == mSEA)
            o_.mSEA_ShowSendora(FormID);
    }
    void SendMasseges(const QString& Msg) override
    {
        if (form_ == mWEA)
            o_.mWEA_SendMasseges(Msg);
        else if (form_ == mSEA)
            o_.mSEA_SendMasseges(Msg);
    }
    void ExportResults(platform::VariantArray&, platform::VariantArray&, platform::VariantArray&,
                       platform::VariantArray&, platform::VariantArray&) override
    {
        // The five arrays stop here: the handler is called without them.
        if (form_ == mSEA)
            o_.mSEA_ExportResults();
    }

private:
    SendoraDllObject& o_;
    Reference form_;
};

SendoraDllObject::SendoraDllObject()
{
    // All relays exist before the first form does, because create connects a new form to the relay
    // at its own index.
    for (int r = 0; r < ReferenceCount; ++r)
        relays_[r] = std::make_unique<FormRelay>(*this, static_cast<Reference>(r));
}

SendoraDllObject::~SendoraDllObject() = default;

bool SendoraDllObject::referenceOf(std::int16_t frmID, Reference& reference)
{
    // Numbers 1 to 4 become references 0 to 3, so form 3 is mASA. For 0, 5 or a negative number
    // the result is false and the output is left unset, which is why callers return before using
    // it.
    if (frmID < 1 || frmID > ReferenceCount)
        return false;
    reference = static_cast<Reference>(frmID - 1);
    return true;
}

void SendoraDllObject::create(Reference reference)
{
    std::unique_ptr<SndForm> form;
    switch (reference) {
    case mWEA: form = std::make_unique<frmWEA>(data_); break;
    case mSEA: form = std::make_unique<frmSEA>(data_); break;
    case mASA: form = std::make_unique<frmASA>(data_); break;
    case mASC: form = std::make_unique<frmASC>(data_); break;
    case ReferenceCount: return;
    }
    references_.hold(reference, std::move(form), *relays_[reference]);
}

void SendoraDllObject::GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex,
                                      const QString& PathAndFileName)
{
    const auto self = keepAlive();
    SndMainData& d = *data_;
    d.OrvexDir = platform::CStr(OrvexDir);
    d.FileIndex = FileIndex;
    d.PathAndFileName = PathAndFileName;
    // A failed read leaves fresh records: a form never analyses what an earlier document left.
    common::ReadRelatedRecords(d, d.PathAndFileName);
}

void SendoraDllObject::ShowSendora_MAVT(std::int16_t& frmID)
{
    const auto self = keepAlive();
    Reference reference;
    if (!referenceOf(frmID, reference))
        return;
    // Without a decision an analysis has nothing to show: the wizard asks to be closed at once, so the
    // host releases it and the user can try again.
    if ((reference == mWEA || reference == mSEA) && !data_->ReadSucceeded) {
        relayUnload(frmID);
        return;
    }
    // Weights that add up to nothing give no overall value to analyse; the user is told why the analysis
    // does not open.
    if ((reference == mWEA || reference == mSEA) && !AnalysisWeights(*data_)) {
        platform::MsgBox(QStringLiteral("The sum of the attribute weights is zero or not a number, so the overall "
                                        "values cannot be analysed."),
                         platform::vbInformation, QStringLiteral("Orvex"));
        relayUnload(frmID);
        return;
    }
    // A form that already exists is only made visible again; creating another would replace the
    // reference, and the state of the analysis in it would be lost.
    if (platform::Form* shown = window(reference)) {
        shown->setVisible(true);
        return;
    }
    create(reference);
    // A QPointer turns null if the form is deleted, which lets the check after centring detect a
    // form that ended during its load.
    const QPointer<platform::Form> form = window(reference);
    common::Center(*form);
    // The load may have ended the form already.
    if (!form || window(reference) != form || !form->isLoaded())
        return;
    // This call lasts until the modal form ends. A name clicked on an analysis form therefore
    // brings the host back into this method, for form 3 or 4, while the outer call is still
    // waiting.
    form->showModal();
}

void SendoraDllObject::UnloadSendora(std::int16_t& frmID)
{
    const auto self = keepAlive();
    Reference reference;
    if (!referenceOf(frmID, reference))
        return;
    references_.close(reference);
}

void SendoraDllObject::relayUnload(std::int16_t FormID)
{
    const auto self = keepAlive();
    events_.raise([FormID](SendoraDllEvents& e) { e.UnloadSendora(FormID); });
}

void SendoraDllObject::relayShow(std::int16_t FormID)
{
    const auto self = keepAlive();
    events_.raise([FormID](SendoraDllEvents& e) { e.ShowSendora(FormID); });
}

void SendoraDllObject::relayMessage(const QString& Msg)
{
    const auto self = keepAlive();
    events_.raise([&Msg](SendoraDllEvents& e) { e.SendMasseges(Msg); });
}

} // namespace sendora
