// The priority computation wizard component: the main program creates a PrilvaneDll by its class
// identifier for one document, tells it where that document's decision file was just saved, hands over
// the criteria hierarchy of an AHP document, and asks for the page of the document's model. Everything
// the wizard produces comes back through the events of PrilvaneDllEvents, raised while ShowPrilvane runs.
//
// Calling order: GetCurFileData (it reads the decision file), for an AHP document TransferCritInfo once
// and then TranferPairCompData for every node 1 .. TotalCritNum, then ShowPrilvane, inside which the
// whole run of the page takes place. The host answers the event UnloadPrilvane by calling the method of
// the same name from its handler and may release its reference there; the object lives on until its
// own call returns. A host that still holds the object may call GetCurFileData and ShowPrilvane again.
#pragma once

#include <priorities/PrilvaneClassId.h>

#include <platform/components/Component.h>
#include <platform/core/Events.h>
#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>

// Events, numbered 1 to 6 in this order.
struct PrilvaneDllEvents {
    virtual ~PrilvaneDllEvents() = default;
    // 1: the wizard has ended (after an export, or alone on Cancel or Close, or when the decision file
    // could not be read).
    virtual void UnloadPrilvane() = 0;
    // 2: a status text for the main window's status bar.
    virtual void SendMasseges(const QString& Msg) = 0;
    // 3: the MAVT results: the weights (attribute 0 .. AttNum - 1), the alternatives' priorities and
    // their rank order (alternative 0 .. AltNum - 1). The arrays are the wizard's own, lent for the
    // duration of the event: copy what is needed before returning and keep no reference.
    virtual void ExportMAVTData(platform::VariantArray& FinalWeights, platform::VariantArray& FinalWeightsU,
                                platform::VariantArray& FinalWeightsL, platform::VariantArray& AltPriorityVal,
                                platform::VariantArray& AltPriOrder) = 0;
    // 4: the DEA results; RTSType 0 is constant returns to scale, any other value variable. AttW holds the
    // implied weights per alternative and attribute. Lent like the arrays of event 3.
    virtual void ExportDEAData(std::int16_t RTSType, platform::VariantArray& FinalWeights,
                               platform::VariantArray& FinalWeightsU, platform::VariantArray& FinalWeightsL,
                               platform::VariantArray& AltPriorityVal, platform::VariantArray& AltPriOrder,
                               platform::VariantArray& AttW) = 0;
    // 5: the AHP results, laid out as those of event 3.
    virtual void ExportAHPData(platform::VariantArray& FinalWeights, platform::VariantArray& FinalWeightsU,
                               platform::VariantArray& FinalWeightsL, platform::VariantArray& AltPriorityVal,
                               platform::VariantArray& AltPriOrder) = 0;
    // 6: the solver settings the DEA page used.
    virtual void ExportSimploSettings(std::int16_t IterationTimes, double ZeroApproxVal) = 0;
};

class PrilvaneDll : public platform::ComponentObject {
public:
    // Keeps the program folder (the folder of the help file), the host's document slot and the path, and
    // reads records 1 to 9 of the decision file at PathAndFileName. A file that cannot be read is told
    // to the user here; the call itself always returns normally.
    virtual void GetCurFileData(const platform::Variant& OrvexDir, std::int16_t FileIndex,
                                const QString& PathAndFileName) = 0;
    // Shows the page of the model read last (0 MAVT, 1 AHP, 5 DEA) modally; returns when it is hidden.
    // Any other model shows nothing and returns at once.
    virtual void ShowPrilvane() = 0;
    // Hides every page there is and releases them; the dialogs are left alone.
    virtual void UnloadPrilvane() = 0;
    // The pairwise-comparison record of node TargetCritID (0 .. TotalCritNum of the last
    // TransferCritInfo): the matrices are indexed (0 .. CritNum, 0 .. CritNum); CritNum at most 9.
    virtual void TranferPairCompData(std::int16_t TargetCritID, bool Created, std::int16_t CritNum,
                                     std::int16_t SelScaleType, const platform::VariantArray& Element,
                                     const platform::VariantArray& ElementLow,
                                     const platform::VariantArray& ElementHigh) = 0;
    // The criteria hierarchy: element k of each array for node k = 1 .. TotalCritNum (at most 50);
    // element 0 is not read. Empties every pairwise-comparison record.
    virtual void TransferCritInfo(std::int16_t TotalCritNum, const platform::VariantArray& CritName,
                                  const platform::VariantArray& CritProperty,
                                  const platform::VariantArray& CritDefinition, const platform::VariantArray& CritTag,
                                  const platform::VariantArray& SubCritNum) = 0;

    virtual platform::EventConnection Advise(PrilvaneDllEvents& sink) = 0;
};
