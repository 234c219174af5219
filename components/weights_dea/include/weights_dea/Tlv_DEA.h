// The DEA weights wizard component: the main program creates a Tlv_DEA by its class identifier for one
// document, hands it the path of the document's decision file as last saved (and, from a document
// window, the document's trade-off points), and shows it. The wizard reads the decision itself and
// answers only through the events of Tlv_DEAEvents.
//
// Calling order: GetCurFileData, then TranferABCoordinates when the host has points to give, then
// ShowTolvane, which shows the method selection page modeless and returns at once. The wizard ends with
// the event UnloadTolvane; the host answers it by calling the method UnloadTolvane and may release its
// reference to the object inside that handler.
#pragma once

#include <weights_dea/Tolvane_DEAClassId.h>

#include <platform/components/Component.h>
#include <platform/core/Events.h>
#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>

// Events. A sink knows them by name; the comments say when each arrives.
struct Tlv_DEAEvents {
    virtual ~Tlv_DEAEvents() = default;
    // The weights of the benefit and cost groups on Finish: VJType "DEA_DIRECT" or "DEA_TRADEOFFS",
    // the reference attribute of each group, the weight ratio of the two references, and the weights
    // (attribute 0 .. AttNum - 1). The arrays are the wizard's own, lent for the duration of the event:
    // copy what is needed before returning and keep no reference.
    virtual void ExportDirectBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID,
                                platform::Variant& RefAttWR, platform::VariantArray& Weights,
                                platform::VariantArray& WeightsH, platform::VariantArray& WeightsL) = 0;
    // Declared with the arguments of ExportDirectBW; never raised.
    virtual void ExportTradeOffsBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID,
                                   platform::Variant& RefAttWR, platform::VariantArray& Weights,
                                   platform::VariantArray& WeightsH, platform::VariantArray& WeightsL) = 0;
    // After ExportDirectBW on a trade-off Finish: the trade-off points per attribute 0 .. AttNum - 1,
    // lent as above.
    virtual void ExportABScores(platform::VariantArray& AX, platform::VariantArray& AY, platform::VariantArray& BX,
                                platform::VariantArray& BY, platform::VariantArray& AOrientation,
                                platform::VariantArray& ALX, platform::VariantArray& ALY,
                                platform::VariantArray& AUX, platform::VariantArray& AUY) = 0;
    // The wizard ends; fIndex is the FileIndex given to GetCurFileData, WeightsDone True after the
    // exports, False after Cancel.
    virtual void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) = 0;
    // A text for the main window's status bar.
    virtual void SendMasseges(const QString& Msg) = 0;
};

class Tlv_DEA : public platform::ComponentObject {
public:
    // Shows the method selection page modeless and returns at once; on an object whose selection page
    // exists it only makes that page visible again.
    virtual void ShowTolvane() = 0;
    // The program folder (a Variant holding a path, kept for the help file), the host's document slot
    // (returned in the UnloadTolvane event), and the full path of the document's saved decision file,
    // whose records up to the weights the wizard reads here. An unreadable file is told to the user;
    // the call returns in every case.
    virtual void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex,
                                const QString& PathAndFileName) = 0;
    // Makes every page invisible and releases it.
    virtual void UnloadTolvane() = 0;
    // The trade-off points, element j for attribute j (0 .. AttNum - 1); kept as the working and the
    // saved copy.
    virtual void TranferABCoordinates(platform::VariantArray& AX, platform::VariantArray& AY,
                                      platform::VariantArray& BX, platform::VariantArray& BY,
                                      platform::VariantArray& AOrientation, platform::VariantArray& ALX,
                                      platform::VariantArray& ALY, platform::VariantArray& AUX,
                                      platform::VariantArray& AUY) = 0;

    virtual platform::EventConnection Advise(Tlv_DEAEvents& sink) = 0;
};
