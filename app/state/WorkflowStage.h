// The workflow stage of a document and the command state that follows from it: which of the main
// window's twelve document buttons and which of the document window's nineteen menu items are on at each
// stage, and which table panels the stage has made meaningful. Also the clipboard commands by the kind of
// control that last took the focus in a document window.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace platform {
class Menus;
}

class QWidget;

namespace state {

// What a stage changes in a document window: its table panels and its menu items. The document window is
// one; the stage table sees no other part of it.
class StageWindow {
public:
    // The window's slot.
    virtual int slot() const = 0;
    // Table panel k, 0 to 4 (the stages show 1 to 4).
    virtual QWidget* tablePanel(int k) const = 0;
    // The window's own menus.
    virtual platform::Menus& windowMenus() = 0;

protected:
    ~StageWindow() = default;
};

// The workflow stages as a document's status stores them (DocStatus.WorkflowStage), in the order the
// analysis reaches them.
namespace Stage {
inline constexpr std::int16_t New = 0;            // new or opened
inline constexpr std::int16_t Defined = 10;       // goal, alternatives or attributes defined
inline constexpr std::int16_t TableEntered = 30;  // the decision table laid out, to be rebuilt when it changes
inline constexpr std::int16_t ValueTable = 40;    // the value table built
inline constexpr std::int16_t ValueFunctions = 50; // value functions received
inline constexpr std::int16_t Weights = 60;       // weights received
inline constexpr std::int16_t Priorities = 70;    // overall priorities received
inline constexpr std::int16_t Final = 80;         // accepted, never set
} // namespace Stage

// The kind of control that last took the focus in a document window.
enum class EditTarget : std::int16_t {
    EditBox = 0,        // the edit line txtEditBox
    Grid = 1,
    CriterionBox = 3,
    AlternativeBox = 4,
    Situation = 5,      // the decision situation
};
inline EditTarget EditTargetKind = EditTarget::EditBox;

// Whether the decision table of any document window has had a mouse-down; never reset. Copy Special and
// deleting in a grid act only once it has.
enum class PasteTarget : std::int16_t { None = 0, DecisionTableClicked = 6 };
inline PasteTarget PasteTargetKind = PasteTarget::None;

// The main window's twelve document buttons as (toolbar, key), in the order the stage rows set them.
struct DocumentButton {
    const char* toolbar;
    const char* key;
};
const std::vector<DocumentButton>& DocumentButtons();

// The nineteen menu items of a document window that the stage rows set, in order.
const std::vector<QString>& StageMenuItems();

// Stores the stage in the window's slot and, for a stage with a row (0, 10, 30, 40, 50, 60, 70, 80),
// shows the row's table panels, sets the twelve buttons (only when the window is the current one: the
// buttons follow the current window) and the nineteen items. Any other value is stored and changes
// nothing.
void SetWorkflowStage(StageWindow& window, std::int16_t stage);

// Kinds 0, 1 and 5 enable the three edit buttons and the four edit items, 3 and 4 disable them, any
// other kind changes nothing. The buttons only for the current window.
void UpdateEditMenus(StageWindow& window);

// Every document button enabled or disabled: what closing the last document leaves (disabled), and the
// state before the first document of the run.
void SetDocumentButtonsEnabled(bool enabled);

} // namespace state
