// The MAVT weights wizard component: the main program creates a Tlv_MAVT by its class identifier for one
// document, hands it the path of the document's decision file as last saved, and shows it. The wizard
// reads the decision itself and answers only through the events of Tlv_MAVTEvents.
//
// Calling order: GetCurFileData once, then ShowTolvane, which shows the method selection page modeless and
// returns at once. The wizard ends with the event UnloadTolvane; the host answers it by calling the method
// UnloadTolvane and may release its reference to the object inside that handler.
#pragma once

#include <weights_mavt/Tolvane_MAVTClassId.h>

#include <platform/components/Component.h>
#include <platform/core/Events.h>
#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>

// Events, numbered 1 to 4 in this order.
struct Tlv_MAVTEvents {
    virtual ~Tlv_MAVTEvents() = default;
    // 1: the wizard ends; fIndex is the FileIndex given to GetCurFileData, WeightsDone True after Finish,
    // False after Cancel.
    virtual void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) = 0;
    // 2: the weights of the direct method ("MAVT_DIRECT") with the reference attribute. The arrays hold
    // Doubles, attribute 0 .. AttNum - 1; they are the wizard's own, lent for the duration of the event.
    virtual void ExportDirectAW(const QString& VJType, std::int16_t RefAttID, platform::VariantArray& Weights,
                                platform::VariantArray& WeightsH, platform::VariantArray& WeightsL) = 0;
    // 3: the weights of the trade-off method ("MAVT_TRADEOFFS"), lent as above.
    virtual void ExportTradeOffsW(const QString& VJType, platform::VariantArray& Weights,
                                  platform::VariantArray& WeightsH, platform::VariantArray& WeightsL) = 0;
    // 4: a text for the main window's status bar.
    virtual void SendMasseges(const QString& Msg) = 0;
};

class Tlv_MAVT : public platform::ComponentObject {
public:
    // Shows the method selection page modeless and returns at once; on an object whose selection page
    // exists it only makes that page visible again.
    virtual void ShowTolvane() = 0;
    // The program folder (a Variant holding a path), the host's document slot, and the full path of the
    // document's saved decision file, which the wizard reads here. Returns in every case.
    virtual void GetCurFileData(const platform::Variant& OrvexDir, std::int16_t FileIndex,
                                const QString& PathAndFileName) = 0;
    // Makes every page invisible and releases it.
    virtual void UnloadTolvane() = 0;

    virtual platform::EventConnection Advise(Tlv_MAVTEvents& sink) = 0;
};
