// The DEA sensitivity wizard component: the main program creates a clsSnd_DEA by its class identifier,
// hands it the program folder, the document slot and the path of the decision file saved just before,
// and shows one of its analysis forms. The wizard reads the decision file itself and answers only through
// the events of clsSnd_DEAEvents.
#pragma once

#include <sensitivity_dea/DEA_SendoraClassId.h>

#include <platform/components/Component.h>
#include <platform/core/Events.h>
#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>

// The analysis forms by the numbers ShowSendora_DEA and UnloadSndDEA take.
enum SndDEAForm : std::int16_t { BarsForm = 0, ConesForm = 1, SlidersForm = 2, ScoreEffectForm = 3 };

// Events, numbered 1 to 3 in this order.
struct clsSnd_DEAEvents {
    virtual ~clsSnd_DEAEvents() = default;
    // 1: the result of the bars, cones or sliders form, raised by its Close before UnloadSndDEA. The
    // arrays are the wizard's own, lent for the duration of the event: weights 0 to AttNum - 1,
    // alternatives 0 to AltNum - 1.
    virtual void ExportData(platform::VariantArray& FinalWeights, platform::VariantArray& FinalWeightsU,
                            platform::VariantArray& FinalWeightsL, platform::VariantArray& AltPriorityVal,
                            platform::VariantArray& AltPriOrder) = 0;
    // 2: a form closes, with its own number.
    virtual void UnloadSndDEA(std::int16_t FormID) = 0;
    // 3: a status text for the main window's status bar.
    virtual void SendMasseges(const QString& Msg) = 0;
};

class clsSnd_DEA : public platform::ComponentObject {
public:
    // Keeps the three values and reads the decision file's records up to the results; when it cannot, it
    // tells the user and goes on.
    virtual void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName) = 0;
    // The first call for a form creates it, centres it and shows it modally (the call returns when it is
    // hidden); later calls make it visible; other numbers do nothing.
    virtual void ShowSendora_DEA(std::int16_t& frmID) = 0;
    // Makes that form invisible and releases it.
    virtual void UnloadSndDEA(std::int16_t FormID) = 0;

    virtual platform::EventConnection Advise(clsSnd_DEAEvents& sink) = 0;
};
