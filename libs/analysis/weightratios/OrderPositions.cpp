/*
 * Keeps an importance order and its drawing in step: rows, order buttons, the size of each
 * position and the position of each attribute change together. Elements stay where they were
 * created while insert renumbers positions, so rows are looked up through rowOf. The editing
 * methods shift what lies below by the height gained or lost, whereas rebuild lays everything out
 * anew with LayOutLevels. finalOrder reads only the positions and sizes, not the geometry. Row
 * elements and attribute indexes handed in must exist.
 */
#include "OrderPositions.h"

#include <algorithm>

namespace weightratios {

namespace {
constexpr double h = OrderPositions::ButtonHeight;
}

OrderPositions::OrderPositions(int attNum, OrderOptions options)
    : OrderPosSize(std::max(attNum, 1) + 1, 0), AttOrderPos(attNum, 0), attNum_(attNum), options_(options)
{
    newRow(0, 1, FirstRowTop);
    OrderPosNum = 1;
    // A single attribute gets its one position only: a second would lie beyond the attributes.
    for (int p = 2; p <= options.firstPositions && p <= attNum; ++p) {
        // Element and position still run in step here, so the row above position p is element p -
        // 2.
        const OrderRow& above = rows[p - 2];
        newRow(p - 1, static_cast<std::int16_t>(p), above.top + above.height + RowGap);
        OrderPosNum = static_cast<std::int16_t>(p);
    }
    refuseBeyondAttributes();
}

int OrderPositions::newRow(int element, std::int16_t position, double top)
{
    if (static_cast<int>(rows.size()) <= element)
        rows.resize(element + 1);
    // All four fields are overwritten, so an element that rebuild hid can be reused. The height
    // has room for one button, which is why the first attribute placed needs no growth.
    rows[element] = {position, top, h + 140, true};
    return element;
}

int OrderPositions::rowOf(int position) const
{
    for (int k = 0; k < OrderPosNum && k < static_cast<int>(rows.size()); ++k)
        if (rows[k].position == position)
            return k;
    return 0;
}

int OrderPositions::buttonOf(int att) const
{
    for (int j = 0; j < PlacedAttNum && j < static_cast<int>(buttons.size()); ++j)
        if (buttons[j].att == att)
            return j;
    return -1;
}

double OrderPositions::lastRowBottom() const
{
    const OrderRow& last = rows[rowOf(OrderPosNum)];
    return last.top + last.height;
}

void OrderPositions::refuseBeyondAttributes()
{
    // Sizes are held for positions up to attNum_ only, so another position would index past the
    // end of OrderPosSize.
    if (OrderPosNum >= attNum_)
        canAddPosition = false;
}

int OrderPositions::add()
{
    const int n = OrderPosNum;
    // The last position need not be the last element: inserting at position 1 of two rows leaves
    // elements 0, 1, 2 with positions 2, 3, 1.
    const OrderRow last = rows[rowOf(n)];
    OrderPosNum = static_cast<std::int16_t>(n + 1);
    OrderPosSize[n + 1] = 0;
    // With an element 0 of height 455, six attributes need 755 x 6 + 240 = 4770 and get the
    // minimum of 5120; seven get 5525.
    columnHeight = std::max(PanelHeight + 20, (rows[0].height + 300) * attNum_ + 240);
    newRow(n, static_cast<std::int16_t>(n + 1), last.top + last.height + RowGap);
    CurOrderPos = static_cast<std::int16_t>(n + 1);
    refuseBeyondAttributes();
    return n;
}

int OrderPositions::insert()
{
    const int c = CurOrderPos;
    const int n = OrderPosNum;
    columnHeight = std::max(PanelHeight + 20, (rows[0].height + 300) * attNum_ + 240);
    // The height of an empty row plus the gap below it, 455 + 120 = 575, which is what the new row
    // takes up.
    const double pitch = h + 140 + 120;
    for (int k = 0; k < n; ++k) {
        if (rows[k].position >= c) {
            rows[k].top += pitch;
            ++rows[k].position;
        }
    }
    // A button stores only its attribute, so its position is read and renumbered through
    // AttOrderPos. This relies on one button per attribute; a second would raise the position
    // twice.
    for (int j = 0; j < PlacedAttNum; ++j) {
        std::int16_t& pos = AttOrderPos[buttons[j].att];
        if (pos >= c) {
            buttons[j].top += pitch;
            ++pos;
        }
    }
    // Runs from the bottom up so that no size is overwritten before it is copied: inserting at 1
    // turns sizes 2, 1 into 0, 2, 1. Needs n + 1 <= attNum_.
    for (int q = n + 1; q >= c + 1; --q)
        OrderPosSize[q] = OrderPosSize[q - 1];
    OrderPosSize[c] = 0;
    double top = FirstRowTop;
    if (c > 1) {
        const OrderRow& above = rows[rowOf(c - 1)];
        top = above.top + above.height + RowGap;
    }
    // CurOrderPos stays at c, so the new empty position is now the current one.
    newRow(n, static_cast<std::int16_t>(c), top);
    OrderPosNum = static_cast<std::int16_t>(n + 1);
    refuseBeyondAttributes();
    return n;
}

void OrderPositions::shiftBelow(std::int16_t position, double by)
{
    // Strictly below: the row at the given position and its own buttons stay put.
    for (int k = 0; k < OrderPosNum; ++k)
        if (rows[k].position > position)
            rows[k].top += by;
    for (int j = 0; j < PlacedAttNum; ++j)
        if (AttOrderPos[buttons[j].att] > position)
            buttons[j].top += by;
}

int OrderPositions::place(int rowElement, int att)
{
    OrderRow& row = rows[rowElement];
    const std::int16_t t = row.position;
    const int n = OrderPosSize[t];
    if (n > 0) {
        row.height = (n + 1) * h + 160;
        shiftBelow(t, h);
    }
    // Element 0 is the design's button; further ones are created with the next free index and take
    // element 0's left edge until placed.
    const int element = PlacedAttNum;
    if (static_cast<int>(buttons.size()) <= element)
        buttons.resize(element + 1, OrderButton{-1, buttons.empty() ? ButtonLeft : buttons[0].left, 0, false});
    // n is the count before this drop, so a third button in a row at 120 lies at 120 + 60 + 2 x
    // 315 = 810.
    buttons[element] = {static_cast<std::int16_t>(att), options_.rowLeft + 200,
                        row.top + 60 + n * h, true};
    CurOrderPos = t;
    ++PlacedAttNum;
    ++OrderPosSize[t];
    AttOrderPos[att] = t;
    return element;
}

bool OrderPositions::move(int rowElement, int att)
{
    const std::int16_t t = rows[rowElement].position;
    const std::int16_t old = AttOrderPos[att];
    if (old == t)
        return false;
    const int self = buttonOf(att);
    const int r = rowOf(old);
    // Sizes and position change before any geometry, because the loops and shiftBelow below decide
    // by AttOrderPos which buttons to move.
    --OrderPosSize[old];
    AttOrderPos[att] = t;
    ++OrderPosSize[t];
    // A row that loses its last button keeps its one-button height, so nothing below it moves up.
    if (OrderPosSize[old] > 0) {
        rows[r].height -= h;
        int k = 0;
        // The remaining buttons close the gap in element order, which is the order of placing.
        for (int j = 0; j < PlacedAttNum; ++j)
            if (j != self && AttOrderPos[buttons[j].att] == old)
                buttons[j].top = rows[r].top + 60 + (k++) * h;
        shiftBelow(old, -h);
    }
    // Its top is read only after the shift above, which may have moved this row up. The moved
    // button is then set outright, whatever that shift did to it.
    OrderRow& row = rows[rowElement];
    if (OrderPosSize[t] > 1) {
        row.height += h;
        buttons[self].top = row.top + 60 + (OrderPosSize[t] - 1) * h;
        shiftBelow(t, h);
    } else {
        buttons[self].top = row.top + 60;
    }
    CurOrderPos = t;
    return true;
}

void OrderPositions::reset()
{
    // Element 0 is kept because other methods read rows[0] directly or fall back on it.
    rows.resize(1);
    newRow(0, 1, FirstRowTop);
    buttons.clear();
    OrderPosNum = 1;
    CurOrderPos = 1;
    OrderPosSize.assign(OrderPosSize.size(), 0);
    PlacedAttNum = 0;
    AttOrderPos.assign(AttOrderPos.size(), 0);
    canAddPosition = attNum_ > 1;
}

void OrderPositions::rebuild(const std::vector<std::int16_t>& attOrderPos, std::int16_t orderPosNum,
                             const std::vector<std::int16_t>& orderPosSize)
{
    AttOrderPos = attOrderPos;
    AttOrderPos.resize(attNum_, 0);
    OrderPosNum = orderPosNum;
    OrderPosSize = orderPosSize;
    OrderPosSize.resize(std::max(attNum_, 1) + 1, 0);
    // An attribute the stored order gives no position (a stored weight that cannot rank it) stays in the
    // attribute list, unplaced, until the user ranks it.
    for (std::int16_t& pos : AttOrderPos)
        if (pos < 1 || pos > OrderPosNum || pos > attNum_)
            pos = 0;
    // The sizes follow the positions, whatever the stored counts said.
    std::fill(OrderPosSize.begin(), OrderPosSize.end(), std::int16_t{0});
    for (const std::int16_t pos : AttOrderPos)
        if (pos > 0)
            ++OrderPosSize[pos];
    // Read before the buttons are cleared, so that element 0's left edge carries over to the new
    // ones.
    const double left = buttons.empty() ? ButtonLeft : buttons[0].left;
    buttons.clear();
    const LevelLayout layout = LayOutLevels(OrderPosNum, AttOrderPos, h);
    for (int a = 0; a < attNum_; ++a)
        if (AttOrderPos[a] > 0)
            buttons.push_back({static_cast<std::int16_t>(a), left, layout.buttonTop[a], true});
    PlacedAttNum = static_cast<std::int16_t>(buttons.size());
    columnHeight = (rows[0].height + 300) * attNum_ + 240;
    for (int i = 0; i < OrderPosNum; ++i) {
        newRow(i, static_cast<std::int16_t>(i + 1), layout.rowTop[i]);
        // Replaces the one-button height newRow has just set.
        rows[i].height = layout.rowHeight[i];
    }
    // Rows of the first layout beyond the stored positions would hold attributes the order never reads.
    for (int k = OrderPosNum; k < static_cast<int>(rows.size()); ++k)
        rows[k].visible = false;
    refuseBeyondAttributes();
}

LevelLayout LayOutLevels(int levelCount, const std::vector<std::int16_t>& levelOfAtt, double h)
{
    LevelLayout l;
    l.rowTop.assign(levelCount, 0);
    l.rowHeight.assign(levelCount, 0);
    l.buttonTop.assign(levelOfAtt.size(), 0);
    double top = OrderPositions::FirstRowTop;
    for (int k = 0; k < levelCount; ++k) {
        int placed = 0;
        for (std::size_t a = 0; a < levelOfAtt.size(); ++a)
            if (levelOfAtt[a] == k + 1)
                l.buttonTop[a] = top + 60 + (placed++) * h;
        l.rowTop[k] = top;
        // At h = 315 a first level of two attributes is 2 x 315 + 140 = 770 high, which puts the
        // second level at 120 + 770 + 120 = 1010.
        l.rowHeight[k] = placed * h + 140;
        top += l.rowHeight[k] + OrderPositions::RowGap;
    }
    return l;
}

FinalOrder OrderPositions::finalOrder() const
{
    FinalOrder f;
    f.OrderGrpSize.assign(attNum_ + 1, 0);
    std::vector<std::int16_t> levelOf(OrderPosNum + 1, 0);
    for (int p = 1; p <= OrderPosNum; ++p) {
        if (OrderPosSize[p] > 0) {
            // Empty positions use up no level: sizes 2, 0, 1 give positions 1 and 3 the levels 1
            // and 2, and OrderGrpSize holds 2 and 1 for them.
            levelOf[p] = ++f.OrderGrpNum;
            f.OrderGrpSize[f.OrderGrpNum] = OrderPosSize[p];
        }
    }
    f.ImportanceOrder.assign(attNum_, 0);
    for (int a = 0; a < attNum_; ++a) {
        const int p = AttOrderPos[a];
        // An attribute not yet placed gets level 0.
        f.ImportanceOrder[a] = p >= 1 && p <= OrderPosNum ? levelOf[p] : 0;
    }
    return f;
}

} // namespace weightratios
