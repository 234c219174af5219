// The decision a MAVT sensitivity wizard object works on: the program folder, the document slot, the
// path of the decision file and its first nine record groups as read, and the alternative and attribute
// whose information dialogs show. Every form of one wizard object reads this one object.
#pragma once

#include <decision/DecisionRecords.h>

#include <QString>

#include <cstdint>

namespace sendora {

using common::Integer;

struct SndMainData {
    QString OrvexDir; // the program folder: the folder of the help file
    Integer FileIndex = 0; // the host's document slot; kept, never read
    QString PathAndFileName;

    common::DecisionFileHeader DecisionFileHeader;
    common::DocStatus DocStatus;
    common::DocAlternatives DocAlternatives;
    common::DocAttributes DocAttributes;
    common::DocScores DocScores;
    common::DocValues DocValues;
    common::DocValueFunctions DocValueFunctions;
    common::DocWeights DocWeights;
    common::DocResults DocResults;
    // False until a read succeeds, and after a read that failed: the forms have nothing to analyse.
    bool ReadSucceeded = false;

    Integer SelAltIndex = 0; // the alternative whose dialog shows
    Integer SelAttIndex = 0; // the attribute whose dialog shows

    int AltNum() const { return DecisionFileHeader.AltNum; }
    int AttNum() const { return DecisionFileHeader.AttNum; }
    Integer MaxVal() const { return DocValueFunctions.MaxVal; }
};

// Replaces the nine records with those of a good read.
void TakeRecords(SndMainData& data, common::DecisionRecords&& records);

} // namespace sendora
