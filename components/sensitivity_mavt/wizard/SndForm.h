// What the forms of the MAVT sensitivity wizard raise to the wizard object that made them, and the base
// they share: a form that knows its wizard's data and its own form number, and whose title-bar close asks
// the wizard to close it, as its Close, Cancel or OK button does.
#pragma once

#include <mdSndMain.h>

#include <widgets/EventForm.h>

#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>
#include <memory>

namespace sendora {

struct SndFormEvents {
    virtual ~SndFormEvents() = default;
    virtual void UnloadSendora(std::int16_t FormID) = 0;
    virtual void ShowSendora(std::int16_t FormID) = 0;
    virtual void SendMasseges(const QString& Msg) = 0;
    // Declared by the score-effect form and never raised.
    virtual void ExportResults(platform::VariantArray& AttVData, platform::VariantArray& ScoreMiddle,
                               platform::VariantArray& VFunParA, platform::VariantArray& VFunParB,
                               platform::VariantArray& VFunType) = 0;
};

class SndForm : public common::EventForm<SndFormEvents> {
public:
    SndForm(std::shared_ptr<SndMainData> data, std::int16_t formId);

    std::int16_t formId() const { return formId_; }

protected:
    SndMainData& data() const { return *data_; }
    void raiseUnloadSendora();
    void raiseShowSendora(std::int16_t FormID);
    void raiseSendMasseges(const QString& Msg);
    // Opens the help file in the program folder at the form's context.
    void showHelp(std::int32_t context) const;

    // The close box does what the form's closing button does: it asks the wizard, which unloads the form.
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

private:
    std::shared_ptr<SndMainData> data_;
    std::int16_t formId_;
};

} // namespace sendora
