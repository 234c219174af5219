// A form that raises events of its own to the component object that made it, as a wizard's pages and
// dialogs do: the object attaches one sink with Advise and cuts it before it releases the form, so a
// released form raises nothing more.
#pragma once

#include <platform/core/Events.h>
#include <platform/forms/Form.h>

#include <utility>

namespace common {

template <class Events>
class EventForm : public platform::Form {
public:
    using platform::Form::Form;

    platform::EventConnection Advise(Events& sink) { return events_.advise(sink); }

protected:
    // raise([](Events& e) { e.UnloadLegend(); })
    template <class Handler>
    void raise(Handler&& handler)
    {
        events_.raise(std::forward<Handler>(handler));
    }

private:
    platform::EventSource<Events> events_;
};

} // namespace common
