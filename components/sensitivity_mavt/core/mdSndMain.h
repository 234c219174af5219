// The decision a MAVT sensitivity wizard object works on: the program folder, the document slot, the
// path of the decision file, its first nine record groups as read (the records it derives from) and
// the alternative and attribute whose information dialogs show. Every form of one wizard object reads
// this one object.
#pragma once

#include <decision/RelatedRecords.h>

#include <QString>

#include <cstdint>

namespace sendora {

using common::Integer;

struct SndMainData : common::RelatedRecords {
    QString OrvexDir; // the program folder: the folder of the help file
    Integer FileIndex = 0; // the host's document slot; kept, never read
    QString PathAndFileName;

    Integer SelAltIndex = 0; // the alternative whose dialog shows
    Integer SelAttIndex = 0; // the attribute whose dialog shows

    int AltNum() const { return DecisionFileHeader.AltNum; }
    int AttNum() const { return DecisionFileHeader.AttNum; }
    Integer MaxVal() const { return DocValueFunctions.MaxVal; }
};

} // namespace sendora
