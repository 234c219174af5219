// An importance order as the user builds it in a column of rank rows: numbered positions (rows of the
// column, 1 the most important), the attributes placed on them and the geometry of rows and placed
// buttons in twips of the column. The MAVT direct page's ordering step keeps one column for all its
// attributes, the DEA rank page one per attribute group (positions are then the group's own, 0 .. its
// size - 1); the columns differ only in their options. The widgets follow this model, so its rules and
// its geometry hold without a window.
//
// Rows and order buttons are known by element index, as control array elements are: a row carries its
// position number (Insert renumbers rows, so element and position differ), an order button the attribute
// it stands for (elements are created in the order of placing).
#pragma once

#include <cstdint>
#include <vector>

namespace weightratios {

struct OrderRow {
    std::int16_t position = 0; // the number the row shows (its tag)
    double top = 0;
    double height = 0;
    bool visible = false;
};

struct OrderButton {
    std::int16_t att = -1; // the attribute it stands for (its tag "B" + att)
    double left = 0;
    double top = 0;
    bool visible = false;
};

// The levels derived from the positions: non-empty positions ranked from the top.
struct FinalOrder {
    std::int16_t OrderGrpNum = 0;
    std::vector<std::int16_t> OrderGrpSize;    // 0 .. AttNum, levels 1 .. OrderGrpNum used
    std::vector<std::int16_t> ImportanceOrder; // level of each attribute
};

// One row per level stacked from the top (120 twips down, 120 between rows), a row n buttons high
// (n h + 140), its attributes' buttons touching one another in index order from 60 below its top. The
// order column's rebuild, the final order of the reference step and the order-group list share it.
struct LevelLayout {
    std::vector<double> rowTop;    // level 1 .. levelCount at 0 .. levelCount - 1
    std::vector<double> rowHeight;
    std::vector<double> buttonTop; // per attribute; 0 for an attribute on no level
};
LevelLayout LayOutLevels(int levelCount, const std::vector<std::int16_t>& levelOfAtt, double h);

// What differs between the columns: how many empty positions the first layout shows (never more than
// there are attributes) and the left edge of the rows; a dropped attribute's button lies 200 to the right
// of it.
struct OrderOptions {
    int firstPositions = 2;
    double rowLeft = 420;
};
inline constexpr OrderOptions MavtOrderOptions{2, 420};
inline constexpr OrderOptions DeaOrderOptions{1, 540};

class OrderPositions {
public:
    // Design sizes of the column, in twips.
    static constexpr double ButtonHeight = 315;  // h, the height of an order button
    static constexpr double ButtonLeft = 600;    // order button element 0 as designed
    static constexpr double FirstRowTop = 120;
    static constexpr double RowGap = 120;
    static constexpr double PanelHeight = 5100;  // the window of the column

    // The first layout: the options' empty positions (no more than the attributes, at least one),
    // nothing placed; Add and Insert are refused as soon as the positions reach the number of attributes.
    explicit OrderPositions(int attNum, OrderOptions options = MavtOrderOptions);

    int attNum() const { return attNum_; }
    double rowLeft() const { return options_.rowLeft; }
    std::int16_t OrderPosNum = 0;
    std::int16_t CurOrderPos = 1;
    std::vector<std::int16_t> OrderPosSize; // 0 .. AttNum, positions 1 .. OrderPosNum used
    std::int16_t PlacedAttNum = 0;
    std::vector<std::int16_t> AttOrderPos;  // 0 while not placed
    std::vector<OrderRow> rows;             // created row elements
    std::vector<OrderButton> buttons;       // created order button elements
    double columnHeight = PanelHeight + 20;
    bool canAddPosition = true;             // Add and Insert; never on again once off

    // The element of the row of position p: the first whose number is p, else element 0.
    int rowOf(int position) const;
    // The order button element of an attribute, -1 when it is not placed.
    int buttonOf(int att) const;
    // Top plus height of the last position's row.
    double lastRowBottom() const;

    // A new empty position at the bottom, made current; returns its row element.
    int add();
    // A new empty position at the current position, the others renumbered one down; returns its element.
    int insert();
    // An attribute of the panel dropped on a row: placed below the attributes already there. Returns the
    // order button element used.
    int place(int rowElement, int att);
    // A placed attribute dropped on a row of another position: moved below the attributes there. False
    // when it already lies in that position (nothing changes).
    bool move(int rowElement, int att);
    // Back to the first layout of a single empty position, nothing placed; Add and Insert allowed again
    // for more than one attribute.
    void reset();
    // The panel rebuilt from a stored order: every attribute with a position from 1 to orderPosNum placed,
    // their order buttons in attribute order (for a complete order, button i for attribute i); an
    // attribute without one is not placed (position 0) and not counted in PlacedAttNum.
    void rebuild(const std::vector<std::int16_t>& attOrderPos, std::int16_t orderPosNum,
                 const std::vector<std::int16_t>& orderPosSize);

    // The levels of the non-empty positions, ranked from the top.
    FinalOrder finalOrder() const;

private:
    int newRow(int element, std::int16_t position, double top);
    void shiftBelow(std::int16_t position, double by);
    void refuseBeyondAttributes();

    int attNum_;
    OrderOptions options_;
};

} // namespace weightratios
