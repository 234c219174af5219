// The criteria hierarchy of a document window as plain values: box k and line k of node k, in twips, with
// the node-code rules. The editing, drawing and dragging routines work on this model and the window's
// boxes and lines follow it (HierarchyModelSync.h), so the rules are checked without a window.
//
// Node code: three characters per level from the goal ("101") down; level = length / 3; the parent's code
// is the code without its last three characters; a node's subtree is every code that begins with its own.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace document {

// Frame colours of a criterion box, as Long values: red marks the selection, the system's button face
// (a negative Long) is the normal frame.
inline constexpr qint32 SelectedFrameColor = 255;
inline constexpr qint32 NormalFrameColor = static_cast<qint32>(0x8000000F);

// What the add commands give a new criterion box.
inline constexpr double NewCritWidth = 1455;
inline constexpr double NewCritHeight = 315;
inline constexpr qint32 NewCritBackColor = 0x00FFFF00;
inline const QString UntitledCriterionCaption = QStringLiteral("Untitled Criterion");

struct CritBox {
    double left = 0;
    double top = 0;
    double width = NewCritWidth;
    double height = 380;
    bool visible = false;
    QString tag;
    QString caption;
    qint32 backColor = 0;
    qint32 frameColor = NormalFrameColor;

    friend bool operator==(const CritBox&, const CritBox&) = default;
};

struct CritLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool visible = false;
    QString tag;

    friend bool operator==(const CritLine&, const CritLine&) = default;
};

struct HierarchyModel {
    // Element 0 is the design-time template, never a node; 1 .. count() are the loaded boxes and lines.
    std::vector<CritBox> boxes{CritBox{}};
    std::vector<CritLine> lines{CritLine{}};
    // Boxes brought to the front, in the order it happened (a later one lies above an earlier one).
    std::vector<int> broughtToFront;

    int count() const { return static_cast<int>(boxes.size()) - 1; }
    bool isLoaded(int k) const { return k >= 1 && k <= count(); }
    // A node the window shows: loaded and visible.
    bool isShown(int k) const { return isLoaded(k) && boxes[k].visible; }
    // Loads box and line k (and any below it not loaded yet) as hidden copies of element 0.
    void load(int k);
    void bringToFront(int k) { broughtToFront.push_back(k); }
};

// Level of a code: its length / 3 to the nearest whole number.
int CodeLevel(const QString& code);
// The parent's code: the first 3 x (level - 1) characters.
QString ParentCode(const QString& code);
// The first box from 1 on whose tag equals `code`, shown or hidden; 0 when none does.
int FindCritBox(const HierarchyModel& model, const QString& code);
// Box k's tag begins with `code` (box k lies in the subtree of the node whose code that is).
bool InSubtree(const QString& tag, const QString& code);

} // namespace document
