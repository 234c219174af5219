// The pictures of the tables' headings, drawn for this program: six of 18 x 16 pixels. The decision table
// marks benefit attributes with 1, cost attributes with 2 and alternatives with 3; the value table uses
// 4, 5 and 6 for the same three.
#pragma once

namespace platform {
class ImageList;
}

namespace tables {

enum TableLogo { BenefitLogo = 1, CostLogo, AlternativeLogo, BenefitValueLogo, CostValueLogo, AlternativeValueLogo };

// Adds the six pictures to an empty image list, numbered 1 to 6 as above.
void FillTableLogos(platform::ImageList& imgListLogo);

} // namespace tables
