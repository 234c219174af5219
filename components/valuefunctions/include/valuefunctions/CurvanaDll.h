// The value-function wizard component: the main program creates a CurvanaDll by its class identifier,
// hands it a document's scores and value functions, and shows the wizard. Everything the wizard produces
// comes back through the events of CurvanaDllEvents.
//
// Calling order: TransferData, TransferVFunData (it sizes its arrays from TransferData's AttNum), then
// ShowCurvana, inside which the whole run of the wizard takes place. The host answers the events
// UnloadCurvana and UnloadCvnVFS by calling the methods of the same names from its handlers, and may
// release its reference to the object there; the object lives on until its own call returns.
#pragma once

#include <valuefunctions/CurvanaClassId.h>

#include <platform/components/Component.h>
#include <platform/core/Events.h>
#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>

// Events, numbered 1 to 4 in this order.
struct CurvanaDllEvents {
    virtual ~CurvanaDllEvents() = default;
    // 1: a page asks to end the wizard (Cancel, Finish after the results, the settings window closed).
    virtual void UnloadCurvana() = 0;
    // 2: the wizard's frmVFS window has been closed.
    virtual void UnloadCvnVFS() = 0;
    // 3: a status text for the main window's status bar.
    virtual void SendMasseges(const QString& Msg) = 0;
    // 4: the results of the whole wizard. The arrays are the wizard's own, lent for the duration of the
    // event: copy what is needed before returning and keep no reference. VFTechniqueID is one Variant
    // holding the per-attribute array of technique codes.
    virtual void ExportResults(platform::VariantArray& AttVData, platform::VariantArray& ScoreMinimum,
                               platform::VariantArray& ScoreMiddle, platform::VariantArray& ScoreMaximum,
                               std::int16_t MaxVal, platform::Variant& VFTechniqueID, platform::VariantArray& SmpSize,
                               platform::VariantArray& SmpX, platform::VariantArray& SmpY,
                               platform::VariantArray& VFunParA, platform::VariantArray& VFunParB,
                               platform::VariantArray& VFunParC, platform::VariantArray& VFunParD,
                               platform::VariantArray& VFunType) = 0;
};

class CurvanaDll : public platform::ComponentObject {
public:
    // Shows the settings page modally; returns when the wizard's windows are closed or hidden for good.
    // On an object whose settings page exists it only makes that page visible again.
    virtual void ShowCurvana() = 0;
    // The decision data: AltPScore and AttVData (alternative 0 .. AltNum - 1, attribute 0 .. AttNum - 1),
    // AttName, AttDefinition, AttProperty (attribute 0 .. AttNum - 1). AltNum and AttNum at least 1.
    virtual void TransferData(const platform::Variant& OrvexDir, std::int16_t SelMCDAMethod, std::int16_t AltNum,
                              std::int16_t AttNum, const platform::VariantArray& AltPScore,
                              const platform::VariantArray& AttVData, const platform::VariantArray& AttName,
                              const platform::VariantArray& AttDefinition,
                              const platform::VariantArray& AttProperty) = 0;
    // The value-function data per attribute; SmpX and SmpY (attribute, sample point 0 .. 10).
    virtual void TransferVFunData(const platform::VariantArray& ScoreMinimum, const platform::VariantArray& ScoreMiddle,
                                  const platform::VariantArray& ScoreMaximum, std::int16_t MaxVal,
                                  const platform::VariantArray& VFTechniqueID, const platform::VariantArray& SmpSize,
                                  const platform::VariantArray& SmpX, const platform::VariantArray& SmpY,
                                  const platform::VariantArray& VFunParA, const platform::VariantArray& VFunParB,
                                  const platform::VariantArray& VFunParC, const platform::VariantArray& VFunParD,
                                  const platform::VariantArray& VFunType) = 0;
    // Page numbers 0 to 7 are the technique pages, 8 the settings page; other numbers do nothing.
    virtual void HideForm(std::int16_t frmID) = 0;
    // frmLeft and frmTop in twips; used only for a page that exists already.
    virtual void ShowForm(std::int16_t frmID, float frmLeft, float frmTop) = 0;
    // Releases the settings page and the technique pages; the wizard's frmVFS window stays.
    virtual void UnloadCurvana() = 0;
    // Releases the wizard's frmVFS window.
    virtual void UnloadCvnVFS() = 0;

    virtual platform::EventConnection Advise(CurvanaDllEvents& sink) = 0;
};
