// The decision a willingness-to-pay wizard object works on: the program folder, the document slot, the
// decision file's first nine record groups as read, the DEA weights the host handed over, and the
// attributes divided into the benefit group B and the cost group C.
#pragma once

#include <decision/RelatedRecords.h>

#include <platform/core/Variant.h>

#include <QString>

#include <vector>

namespace paywick {

using common::Integer;

struct WtpMainData : common::RelatedRecords {
    QString OrvexDir; // the program folder: the folder of the help file
    Integer FileIndex = 0; // the host's document slot; kept, never read
    QString PathAndFileName;

    // The DEA weights, (alternative, group position), with the bounds the host gave them.
    platform::VariantArray AttW;

    // The groups: attribute indices in attribute order, each list with a spare element at its end, and
    // the positions of the groups' reference attributes.
    Integer BAttCount = 0;
    Integer CAttCount = 0;
    std::vector<Integer> BAttList = std::vector<Integer>(1, 0);
    std::vector<Integer> CAttList = std::vector<Integer>(1, 0);
    Integer BRefPos = 0;
    Integer CRefPos = 0;

    int AttNum() const { return DecisionFileHeader.AttNum; }
    int AltNum() const { return DecisionFileHeader.AltNum; }
};

// Divides the attributes into group B (AttProperty of value 0) and group C (every other value). A
// reference identifier is compared by its value (Empty is 0); a reference that matches no attribute of its
// group leaves its position as it was.
void BuildAttGroupLists(WtpMainData& data);

// The attribute at group position p: B's first, then C's.
int AttOfPosition(const WtpMainData& data, int p);

} // namespace paywick
