// A wizard object's numbered event-receiving references to the windows it made (pages, forms, dialogs),
// each one WindowReference. Whatever the set still holds when it goes is released then, so no window
// outlives its wizard object still connected to it.
#pragma once

#include "WindowReference.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

namespace common {

template <class Window, std::size_t Count>
class WindowReferences {
public:
    WindowReferences() = default;
    WindowReferences(const WindowReferences&) = delete;
    WindowReferences& operator=(const WindowReferences&) = delete;
    ~WindowReferences() { releaseAll(); }

    // The window reference `r` holds; null when it is empty or there is no such reference.
    Window* window(int r) const
    {
        return r >= 0 && r < static_cast<int>(Count) ? static_cast<Window*>(references_[r].window()) : nullptr;
    }

    // Takes a window a factory made into reference `r` and attaches the sink to its events; false, and
    // nothing held, when there is no window.
    template <class Made, class Sink>
    bool hold(int r, std::unique_ptr<Made> made, Sink& sink)
    {
        return references_[r].hold(std::move(made), sink);
    }

    void release(int r) { references_[r].release(); }

    // Every reference in turn, from the first.
    void releaseAll()
    {
        for (WindowReference& reference : references_)
            reference.release();
    }

    // Hides the window of `r`, then releases it.
    void close(int r) { close({r}); }

    // Hides all the windows of `rs` first, so none of them is still shown while another goes, then
    // releases them in the order given.
    void close(std::initializer_list<int> rs) { close(rs, rs); }

    // As above, for an object whose windows vanish in one order and unload in another: hides the windows
    // of `hidden` in its order, then releases those of `released` in its own.
    void close(std::initializer_list<int> hidden, std::initializer_list<int> released)
    {
        for (const int r : hidden)
            if (Window* shown = window(r))
                shown->hide();
        for (const int r : released)
            release(r);
    }

private:
    std::array<WindowReference, Count> references_;
};

} // namespace common
