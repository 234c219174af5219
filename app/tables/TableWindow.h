// What the tables see of a document window: the four table grids, the tab strip over their panels, the
// decision table's edit line and in-cell editor, and the pictures of the headings; through StageWindow its
// slot, panels and menus. The document window is one; the tables reach no other part of it.
#pragma once

#include <state/WorkflowStage.h>

#include <platform/controls/Toolbar.h>

class QFont;

namespace platform {
class FlexGrid;
class TabStrip;
class TextBox;
} // namespace platform

namespace tables {

class TableWindow : public state::StageWindow {
public:
    platform::TabStrip* tsTablePanels = nullptr;
    platform::TextBox* txtEditBox = nullptr;
    platform::TextBox* txtGridData = nullptr;
    platform::FlexGrid* gridDTScores = nullptr;
    platform::FlexGrid* gridVTValues = nullptr;
    platform::FlexGrid* gridVJInfo = nullptr;
    platform::FlexGrid* gridPCInfo = nullptr;
    // The pictures of the tables' headings (TableLogos.h).
    platform::ImageList imgListLogo;

    // The font the window's text is measured in.
    virtual QFont tableFont() const = 0;
    // The decision table's current cell shown: its text in the edit line, kept as the cell's text before
    // editing, and the cell scrolled into view. Every command that moves the current cell or changes its
    // text ends with it, so that Enter in the edit line never writes an old text into a cell, nor into
    // one the user cannot see.
    virtual void showCurrentCell() = 0;

protected:
    ~TableWindow() = default;
};

} // namespace tables
