// One event-receiving reference of a wizard object to a window it made (a page, form or dialog): it
// holds the window and the connection of the object's sink to the window's events. Releasing cuts the
// events first, so a released window raises nothing more, then unloads the window, which is deleted
// once nothing of it is on the stack.
#pragma once

#include <platform/core/Events.h>
#include <platform/forms/Form.h>

#include <QPointer>

#include <memory>
#include <utility>

namespace common {

class WindowReference {
public:
    // The window held; null when the reference is empty.
    platform::Form* window() const { return window_.data(); }

    // Takes a window a factory made and attaches the sink to its events; false, and nothing held, when
    // there is no window. From here the window owns itself.
    template <class Window, class Sink>
    bool hold(std::unique_ptr<Window> made, Sink& sink)
    {
        if (!made)
            return false;
        connection_ = made->Advise(sink);
        window_ = made.release();
        return true;
    }

    void release()
    {
        connection_.disconnect();
        const QPointer<platform::Form> window = std::exchange(window_, nullptr);
        if (window)
            window->unload(platform::UnloadMode::FormCode);
    }

private:
    QPointer<platform::Form> window_;
    platform::EventConnection connection_;
};

} // namespace common
