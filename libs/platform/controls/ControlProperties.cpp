#include "ControlProperties.h"

#include <platform/core/Units.h>

#include <QMetaProperty>

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {

double controlLeft(const QWidget& w) { return pixelsToTwips(w.x()); }
double controlTop(const QWidget& w) { return pixelsToTwips(w.y()); }
double controlWidth(const QWidget& w) { return pixelsToTwips(w.width()); }
double controlHeight(const QWidget& w) { return pixelsToTwips(w.height()); }

void setControlLeft(QWidget& w, double twips) { w.move(twipsToPixelsRounded(twips), w.y()); }
void setControlTop(QWidget& w, double twips) { w.move(w.x(), twipsToPixelsRounded(twips)); }
void setControlWidth(QWidget& w, double twips) { w.resize(std::max(0, twipsToPixelsRounded(twips)), w.height()); }
void setControlHeight(QWidget& w, double twips) { w.resize(w.width(), std::max(0, twipsToPixelsRounded(twips))); }

void moveControl(QWidget& w, double left, double top, double width, double height)
{
    const int pw = width < 0 ? w.width() : twipsToPixelsRounded(width);
    const int ph = height < 0 ? w.height() : twipsToPixelsRounded(height);
    w.setGeometry(twipsToPixelsRounded(left), twipsToPixelsRounded(top), pw, ph);
}

namespace {

// The sibling stacked above `control` or above one of its containers that covers all of it that its
// containers let show, or null.
QWidget* coveringSibling(const QWidget& control)
{
    QRect area = control.rect(); // in the coordinates of `level`
    for (const QWidget* level = &control; level->parentWidget() && !level->isWindow(); level = level->parentWidget()) {
        const QWidget* container = level->parentWidget();
        area = area.translated(level->pos()).intersected(container->rect());
        if (area.isEmpty())
            return nullptr;
        const QObjectList& stack = container->children(); // from the back to the front
        for (qsizetype k = stack.indexOf(level) + 1; k < stack.size(); ++k) {
            auto* sibling = qobject_cast<QWidget*>(stack[k]);
            // Lines and shapes are drawn, not windows: the classic desktop keeps them under the controls.
            if (sibling && !sibling->isWindow() && !sibling->isHidden()
                && !sibling->testAttribute(Qt::WA_TransparentForMouseEvents) && sibling->geometry().contains(area))
                return sibling;
        }
    }
    return nullptr;
}

// The first control inside `panel`, the panel itself first, that can take the focus, in the tab order.
QWidget* firstFocusableIn(QWidget& panel)
{
    QWidget* candidate = &panel;
    do {
        if ((candidate == &panel || panel.isAncestorOf(candidate)) && (candidate->focusPolicy() & Qt::TabFocus)
            && candidate->isEnabled() && candidate->isVisibleTo(panel.window()))
            return candidate;
        candidate = candidate->nextInFocusChain();
    } while (candidate != &panel);
    return nullptr;
}

// A control that a panel in front of it hides gives up the focus to that panel, as on the classic desktop,
// so that typing acts on what the user sees.
void releaseHiddenFocus(const QWidget& changed)
{
    // The container's last focus control: only a control inside it can end up behind `changed`. While its
    // window is not active it is the control that gets the focus back on activation.
    QWidget* container = changed.parentWidget();
    QWidget* focused = container ? container->focusWidget() : nullptr;
    if (!focused || (focused->isActiveWindow() && !focused->hasFocus()))
        return;
    if (QWidget* cover = coveringSibling(*focused)) {
        if (QWidget* next = firstFocusableIn(*cover))
            next->setFocus(Qt::OtherFocusReason);
        else
            focused->clearFocus();
    }
}

} // namespace

void zOrder(QWidget& w, int position)
{
    if (position == 0)
        w.raise();
    else
        w.lower();
    releaseHiddenFocus(w);
}

Qt::CursorShape cursorShapeOf(int mousePointer)
{
    switch (mousePointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

int mousePointer(const QWidget& control) { return control.property("MousePointer").toInt(); }

void setMousePointer(QWidget& control, int code)
{
    control.setProperty("MousePointer", code);
    if (code == 0)
        control.unsetCursor(); // the container's pointer shows through
    else
        control.setCursor(cursorShapeOf(code));
}

QString controlTag(const QObject& control) { return control.property("Tag").toString(); }
void setControlTag(QObject& control, const QString& tag) { control.setProperty("Tag", tag); }

ControlPropertyCopy::ControlPropertyCopy(const QMetaObject& meta) : meta_(&meta)
{
    // Visibility is Qt's "visible" and the "Visible" that controls of their own declare.
    static constexpr std::array<std::string_view, 21> skipped = {
        "objectName", "visible", "Visible", "checked", "focus", "windowTitle", "windowModality", "windowIcon",
        "windowFilePath", "windowOpacity", "windowIconText", "windowModified", "pos", "size", "rect",
        "currentIndex", "currentRow", "currentText", "cursorPosition", "selectedText", "hasSelectedText"};
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.isWritable() && property.isStored()
            && std::find(skipped.begin(), skipped.end(), std::string_view(property.name())) == skipped.end())
            properties_.push_back(property);
    }
}

void ControlPropertyCopy::operator()(const QWidget& from, QWidget& to) const
{
    Q_ASSERT(from.metaObject() == meta_);
    const bool sameClass = to.metaObject() == meta_;
    for (const QMetaProperty& property : properties_) {
        if (sameClass)
            property.write(&to, property.read(&from));
        else
            to.setProperty(property.name(), property.read(&from));
    }
    for (const QByteArray& name : from.dynamicPropertyNames())
        to.setProperty(name.constData(), from.property(name.constData()));
    to.setGeometry(from.geometry());
}

void copyControlProperties(const QWidget& from, QWidget& to) { ControlPropertyCopy(*from.metaObject())(from, to); }

} // namespace platform
