// Which designed captions of a window do not fit their controls as the controls draw them: a button's,
// check box's or option button's caption beside its indicator, a label's words wrapped into its box, a
// frame's title, a combo box's shown item beside its arrow, a tab strip's tabs, a grid's headings. Each control is measured in its own font
// against the room its style gives the text, so the check holds for whatever face and size are installed.
#pragma once

#include <platform/controls/StaticControls.h>
#include <platform/grid/FlexGrid.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QWidget>

#include <string>

namespace captionfit {

namespace detail {

inline QString describe(const QWidget& control, const QString& text, const QString& what, int need, int room)
{
    const QString name = control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                                       : control.objectName();
    return QStringLiteral("%1 \"%2\": %3 needs %4 px, has %5").arg(name, text, what).arg(need).arg(room);
}

inline void button(const QAbstractButton& control, QStringList& clipped)
{
    const QString text = platform::withoutAccessKeys(control.text());
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = control.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&control))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(&control))
        contents = QStyle::SE_CheckBoxContents;
    const QRect room = control.style()->subElementRect(contents, &option, &control);
    const QFontMetrics metrics(control.font());
    // A push button's caption may break onto lines at its blanks, as the classic buttons' did.
    const int flags = contents == QStyle::SE_PushButtonContents ? Qt::TextWordWrap | Qt::AlignCenter : Qt::AlignLeft;
    const QRect drawn = metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
    if (drawn.width() > room.width())
        clipped << describe(control, text, QStringLiteral("width"), drawn.width(), room.width());
    const int height = contents == QStyle::SE_PushButtonContents ? drawn.height() : metrics.height();
    if (height > room.height())
        clipped << describe(control, text, QStringLiteral("height"), height, room.height());
}

inline void label(const QLabel& control, QStringList& clipped)
{
    if (control.text().trimmed().isEmpty() || !control.pixmap().isNull())
        return;
    const QString text = control.textFormat() == Qt::PlainText ? control.text()
                                                               : platform::withoutAccessKeys(control.text());
    const int indent = control.indent() > 0 ? control.indent() : 0;
    const QRect room = control.contentsRect().adjusted(control.margin() + indent, control.margin(), -control.margin(),
                                                      -control.margin());
    const QFontMetrics metrics(control.font());
    if (control.wordWrap()) {
        const QRect drawn = metrics.boundingRect(QRect(0, 0, room.width(), 10000),
                                                 Qt::TextWordWrap | control.alignment(), text);
        if (drawn.width() > room.width())
            clipped << describe(control, text, QStringLiteral("a word's width"), drawn.width(), room.width());
        if (drawn.height() > room.height())
            clipped << describe(control, text, QStringLiteral("height"), drawn.height(), room.height());
    } else {
        const QRect drawn = metrics.boundingRect(QRect(0, 0, 10000, 10000), control.alignment(), text);
        if (drawn.width() > room.width())
            clipped << describe(control, text, QStringLiteral("width"), drawn.width(), room.width());
        if (metrics.height() > room.height())
            clipped << describe(control, text, QStringLiteral("height"), metrics.height(), room.height());
    }
}

inline void frame(const QGroupBox& control, QStringList& clipped)
{
    const QString text = platform::withoutAccessKeys(control.title());
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&control);
    option.text = control.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = control.alignment();
    const QRect room = control.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &control)
                           .intersected(control.rect());
    const int need = QFontMetrics(control.font()).horizontalAdvance(text);
    if (need > room.width())
        clipped << describe(control, text, QStringLiteral("title width"), need, room.width());
}

inline void combo(const QComboBox& control, QStringList& clipped)
{
    const QString text = control.currentText();
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(&control);
    option.editable = control.isEditable();
    option.currentText = text;
    const QRect room = control.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                       &control);
    // The shown item keeps a margin of one pixel and one more on each side inside the edit field.
    const int need = QFontMetrics(control.font()).horizontalAdvance(text) + 4;
    if (need > room.width())
        clipped << describe(control, text, QStringLiteral("width"), need, room.width());
}

// Every tab of a strip shows whole inside the strip, none pushed out of sight behind scroll arrows.
inline void tabs(const QTabBar& bar, QStringList& clipped)
{
    const QFontMetrics metrics(bar.font());
    for (int i = 0; i < bar.count(); ++i) {
        const QString text = platform::withoutAccessKeys(bar.tabText(i)).trimmed();
        const QRect place = bar.tabRect(i);
        if (place.right() >= bar.width())
            clipped << describe(bar, text, QStringLiteral("the strip's width up to the tab's end"), place.right() + 1,
                                bar.width());
        else if (metrics.horizontalAdvance(text) > place.width())
            clipped << describe(bar, text, QStringLiteral("tab width"), metrics.horizontalAdvance(text), place.width());
    }
}

// A grid's headings (its fixed rows' and columns' texts) show whole in their columns, as drawn: in the
// cell's own font, across the whole cell (a picture stands in the blanks a heading leaves for it), inside
// the margins the cell keeps. Merged headings span several columns and are left out.
inline void headings(const platform::FlexGrid& grid, QStringList& clipped)
{
    if (grid.mergeCells() != 0)
        return;
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) {
            if ((r >= grid.fixedRows() && c >= grid.fixedCols()) || grid.columnWidth(c) <= 0)
                continue;
            const QString text = grid.textMatrix(r, c);
            if (text.trimmed().isEmpty())
                continue;
            const QVariant own = grid.model()->index(r, c).data(Qt::FontRole);
            const QFont drawn = own.isValid() ? own.value<QFont>() : grid.font();
            const int need = QFontMetrics(drawn).horizontalAdvance(text) + margins;
            if (need > grid.columnWidth(c))
                clipped << describe(grid, text, QStringLiteral("column width"), need, grid.columnWidth(c));
        }
}

} // namespace detail

// The captions of `root` and of every control in it that shows with it (a hidden panel's controls and a
// hidden template are left out) that do not fit, one line each.
inline QStringList ClippedCaptions(const QWidget& root)
{
    QStringList clipped;
    QList<const QWidget*> controls{&root};
    for (const QWidget* child : root.findChildren<const QWidget*>())
        controls << child;
    for (const QWidget* control : controls) {
        if (control->width() <= 0 || control->height() <= 0 || (control != &root && !control->isVisibleTo(&root)))
            continue;
        if (const auto* b = qobject_cast<const QAbstractButton*>(control);
            b && (qobject_cast<const QPushButton*>(b) || qobject_cast<const QCheckBox*>(b)
                  || qobject_cast<const QRadioButton*>(b)))
            detail::button(*b, clipped);
        else if (const auto* l = qobject_cast<const QLabel*>(control))
            detail::label(*l, clipped);
        else if (const auto* g = qobject_cast<const QGroupBox*>(control))
            detail::frame(*g, clipped);
        else if (const auto* c = qobject_cast<const QComboBox*>(control))
            detail::combo(*c, clipped);
        else if (const auto* t = qobject_cast<const QTabBar*>(control))
            detail::tabs(*t, clipped);
        else if (const auto* g = qobject_cast<const platform::FlexGrid*>(control))
            detail::headings(*g, clipped);
    }
    return clipped;
}

// The same, one line each in one text, empty when everything fits: what a test expects to be "".
inline std::string Clipped(const QWidget& root) { return ClippedCaptions(root).join(QLatin1Char('\n')).toStdString(); }

} // namespace captionfit
