// The AHP weights wizard component: a document window creates a Tlv_AHP by its class identifier for a
// document whose model is AHP, hands it the saved decision file, the criteria hierarchy and one
// pairwise-comparison record per criterion node, and shows the wizard. Everything the wizard produces
// comes back through the events of Tlv_AHPEvents.
//
// Calling order: GetCurFileData, TransferCritInfo, TranferPairCompData once for each node k = 1 to
// TotalCritNum, then ShowTolvane. ShowTolvane opens a modeless window and returns at once; the events
// arrive later, from the window's buttons. The host answers the event UnloadTolvane by calling the method
// UnloadTolvane and releasing its reference, from inside its handler; the object lives on until the
// method that raised the event returns.
#pragma once

#include <weights_ahp/Tolvane_AHPClassId.h>

#include <platform/components/Component.h>
#include <platform/core/Events.h>
#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>

// Events, numbered 1 to 4 in this order.
struct Tlv_AHPEvents {
    virtual ~Tlv_AHPEvents() = default;
    // 1: the wizard ends; WeightsDone is true after Finish, false after Cancel, a closed window or an
    // unreadable decision file. fIndex is the FileIndex given to GetCurFileData.
    virtual void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) = 0;
    // 2: Finish: VJType "AHP_PAIRWISE_COMPARISONS" and the global weight of every attribute
    // 0 .. AttNum - 1 (Doubles); the three arrays hold the same values. The arrays are the wizard's own,
    // lent for the duration of the event: copy what is needed before returning.
    virtual void ExportAttWeights(const QString& VJType, platform::VariantArray& Weights,
                                  platform::VariantArray& WeightsU, platform::VariantArray& WeightsL) = 0;
    // 3: Finish, once for every node CritID = 1 .. TotalCritNum after ExportAttWeights: the scale type
    // as text ("0" to "3") and the node's matrices (0 .. n, 0 .. n) with n its CritNum; row 0 the element
    // ids, column 0 the local priorities, (0, 0) the consistency ratio. Lent like the weights.
    virtual void ExportPairCompData(std::int16_t CritID, const QString& ScaleType, platform::VariantArray& Element,
                                    platform::VariantArray& ElementL, platform::VariantArray& ElementH) = 0;
    // 4: a status text for the main window's status bar; declared, never raised.
    virtual void SendMasseges(const QString& Msg) = 0;
};

class Tlv_AHP : public platform::ComponentObject {
public:
    // Keeps the program folder (the folder of the help file), the host's document slot and the path of
    // the saved decision file, and reads the file's records 1 to 9. An unreadable or damaged file is
    // told to the user here; ShowTolvane then ends the run at once.
    virtual void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex,
                                const QString& PathAndFileName) = 0;
    // Shows the wizard window modeless and returns at once; shows it again when it exists.
    virtual void ShowTolvane() = 0;
    // Hides the window and drops the object's reference to it.
    virtual void UnloadTolvane() = 0;
    // One node's record (working copy and backup). Element, ElementLow and ElementHigh run
    // (0 .. CritNum, 0 .. CritNum); their values are kept as they are, whatever their kind.
    virtual void TranferPairCompData(std::int16_t TargetCritID, bool Created, std::int16_t CritNum,
                                     std::int16_t SelScaleType, platform::VariantArray& Element,
                                     platform::VariantArray& ElementLow, platform::VariantArray& ElementHigh) = 0;
    // The criteria hierarchy: element k of each array for node k = 1 .. TotalCritNum (at most 50).
    virtual void TransferCritInfo(std::int16_t TotalCritNum, platform::VariantArray& CritName,
                                  platform::VariantArray& CritProperty, platform::VariantArray& CritDefinition,
                                  platform::VariantArray& CritTag, platform::VariantArray& SubCritNum) = 0;

    virtual platform::EventConnection Advise(Tlv_AHPEvents& sink) = 0;
};
