// The willingness-to-pay wizard component: the main program creates a clsWTP by its class identifier for
// one document, hands it the path of the document's decision file (and, for a DEA document, the DEA
// weights per alternative and attribute) and shows one of its two forms. The wizard reads the decision
// itself and answers only through the events of clsWTPEvents.
//
// Form numbers: 1 the weights of the document, 2 the DEA weights per alternative.
#pragma once

#include <wtp/PaywickClassId.h>

#include <platform/components/Component.h>
#include <platform/core/Events.h>
#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>

// Events, numbered 1 and 2 in this order.
struct clsWTPEvents {
    virtual ~clsWTPEvents() = default;
    // 1: a form was closed or cancelled; the wizard ends.
    virtual void UnloadPaywick() = 0;
    // 2: a text for the main window's status bar.
    virtual void SendMasseges(const QString& Msg) = 0;
};

class clsWTP : public platform::ComponentObject {
public:
    // The program folder (a Variant holding a path, kept for the help file), the host's document slot and
    // the full path of the document's decision file, whose records up to the results the wizard reads
    // here. An unreadable file is told to the user; the call returns in every case.
    virtual void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex,
                                const QString& PathAndFileName) = 0;
    // Creates form 1 or 2 once, centres it and shows it modally; returns when it is hidden. Other numbers
    // do nothing.
    virtual void ShowPaywick(std::int16_t& frmID) = 0;
    // Releases both forms.
    virtual void UnloadPaywick() = 0;
    // The DEA weights (alternative, attribute) for AltNum alternatives and AttNum attributes; the wizard
    // keeps a copy.
    virtual void TransferWeights(std::int16_t AltNum, std::int16_t AttNum, platform::VariantArray& AttW) = 0;

    virtual platform::EventConnection Advise(clsWTPEvents& sink) = 0;
};
