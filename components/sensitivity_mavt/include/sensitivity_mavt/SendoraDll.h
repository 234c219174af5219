// The MAVT sensitivity wizard component: the main program creates a SendoraDll by its class identifier,
// hands it the program folder, the document slot and the path of the decision file saved just before,
// and shows one of its analysis forms. The wizard reads the decision file itself and answers only through
// the events of SendoraDllEvents.
//
// Form numbers: 1 weights effect, 2 score effect, 3 alternative dialog, 4 criterion dialog.
#pragma once

#include <sensitivity_mavt/MAVT_SendoraClassId.h>

#include <platform/components/Component.h>
#include <platform/core/Events.h>
#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>

// Events, numbered 1 to 4 in this order.
struct SendoraDllEvents {
    virtual ~SendoraDllEvents() = default;
    // 1: the user clicked an alternative's (3) or an attribute's (4) name on an analysis form.
    virtual void ShowSendora(std::int16_t FormID) = 0;
    // 2: a form or dialog closes, with its own number.
    virtual void UnloadSendora(std::int16_t FormID) = 0;
    // 3: a status text for the main window's status bar.
    virtual void SendMasseges(const QString& Msg) = 0;
    // 4: declared by the wizard and never raised.
    virtual void ExportResults(platform::VariantArray& AttVData, platform::VariantArray& ScoreMiddle,
                               platform::VariantArray& VFunParA, platform::VariantArray& VFunParB,
                               platform::VariantArray& VFunType) = 0;
};

class SendoraDll : public platform::ComponentObject {
public:
    // Keeps the three values and reads the decision file's records up to the results; when it cannot, it
    // tells the user and goes on.
    virtual void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName) = 0;
    // The first call for a form creates it, centres it and shows it modally (the call returns when it is
    // hidden); later calls make it visible; other numbers do nothing.
    virtual void ShowSendora_MAVT(std::int16_t& frmID) = 0;
    // Makes that form invisible and releases it.
    virtual void UnloadSendora(std::int16_t& frmID) = 0;

    virtual platform::EventConnection Advise(SendoraDllEvents& sink) = 0;
};
