// Events of component objects: an event interface is a struct of virtual handlers that the host
// implements and attaches to an object with the object's Advise(sink).
//
//     struct CurvanaDllEvents { virtual ~CurvanaDllEvents() = default; virtual void UnloadCurvana() = 0; };
//     class CurvanaDll : public platform::ComponentObject {
//     public:
//         virtual platform::EventConnection Advise(CurvanaDllEvents& sink) = 0;
//         ...
//     };
//
// The object keeps an EventSource<CurvanaDllEvents> and raises through it; the host keeps the reference
// and the connection together in a WithEvents holder, which detaches the sink when the reference is
// emptied, so a handler that releases the object receives nothing more from it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Keeps one sink attached; detaches it when disconnected, reassigned or destroyed. Outliving the
// source is harmless.
class EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    EventConnection(EventConnection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    EventConnection& operator=(EventConnection&& other) noexcept
    {
        if (this != &other) {
            disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection() { disconnect(); }

    void disconnect()
    {
        if (auto detach = std::exchange(disconnect_, {}))
            detach();
    }
    bool connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

// The sinks attached to one object, and the raising of an event to them.
template <class Events>
class EventSource {
public:
    EventSource() = default;
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    [[nodiscard]] EventConnection advise(Events& sink)
    {
        const std::uint64_t id = ++state_->nextId;
        state_->sinks.push_back({id, &sink});
        return EventConnection([weak = std::weak_ptr<State>(state_), id] {
            if (const auto state = weak.lock())
                std::erase_if(state->sinks, [id](const Entry& entry) { return entry.id == id; });
        });
    }

    // Calls handler(sink) for every sink attached when the event is raised, in the order they were
    // attached. A sink detached by an earlier handler of the same event is skipped. The list itself
    // survives a handler that destroys the object, but the object's own method must not touch the
    // object afterwards unless it holds a keep-alive reference (ComponentObject::keepAlive).
    template <class Handler>
    void raise(Handler&& handler) const
    {
        const std::shared_ptr<State> state = state_;
        std::vector<std::uint64_t> ids;
        ids.reserve(state->sinks.size());
        for (const Entry& entry : state->sinks)
            ids.push_back(entry.id);
        for (const std::uint64_t id : ids) {
            const auto it = std::find_if(state->sinks.begin(), state->sinks.end(),
                                         [id](const Entry& entry) { return entry.id == id; });
            if (it != state->sinks.end())
                handler(*it->sink);
        }
    }

    bool hasSinks() const { return !state_->sinks.empty(); }

private:
    struct Entry {
        std::uint64_t id;
        Events* sink;
    };
    struct State {
        std::vector<Entry> sinks;
        std::uint64_t nextId = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A host's event-receiving reference: the object and the connection of the host's sink to it.
// reset() is "Set reference = Nothing": it detaches the sink, then lets go of the object (which lives
// on while one of its methods still runs, see ComponentObject::keepAlive).
template <class Interface, class Events>
class WithEvents {
public:
    WithEvents() = default;
    WithEvents(const WithEvents&) = delete;
    WithEvents& operator=(const WithEvents&) = delete;
    ~WithEvents() { reset(); }

    void set(std::shared_ptr<Interface> object, Events& sink)
    {
        reset();
        if (object)
            connection_ = object->Advise(sink);
        object_ = std::move(object);
    }

    void reset()
    {
        connection_.disconnect();
        // Moved out first: the object's destructor may run code that looks at this reference.
        std::shared_ptr<Interface> released = std::move(object_);
        released.reset();
    }

    const std::shared_ptr<Interface>& get() const { return object_; }
    Interface* operator->() const { return object_.get(); }
    Interface& operator*() const { return *object_; }
    explicit operator bool() const { return static_cast<bool>(object_); }

private:
    std::shared_ptr<Interface> object_;
    EventConnection connection_;
};

} // namespace platform
