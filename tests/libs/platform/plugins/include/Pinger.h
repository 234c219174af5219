// The interface of the test components: a class that raises events from inside its own method, so
// tests can release it from a handler while the method is still running.
#pragma once

#include <platform/components/Component.h>
#include <platform/core/Events.h>

#include <QString>

namespace testcomponents {

inline constexpr char PingerClassId[] = "{6F1D2B9A-3C4E-4F5A-9B7C-8D2E1F0A4B3C}";
inline constexpr char PingerClassName[] = "OrvexTest.Pinger";
// A library whose factory makes nothing.
inline constexpr char NullFactoryClassId[] = "{0B7E4C21-95A3-4D6F-8E12-C4A9F37B6D58}";
// A library that needs a symbol no library defines, so it cannot be loaded.
inline constexpr char UnresolvedClassId[] = "{A3C81F07-2D6B-4E95-B0F4-7E19D25C8A63}";

struct PingerEvents {
    virtual ~PingerEvents() = default;
    virtual void Pinged(int count) = 0;
    virtual void Done(const QString& summary) = 0;
};

class Pinger : public platform::ComponentObject {
public:
    virtual platform::EventConnection Advise(PingerEvents& sink) = 0;
    // Raises Pinged once per ping with the running count, then Done with "<n> pings";
    // returns the number of pings this object has made.
    virtual int Ping(int times) = 0;
    // Asks the user a Yes/No question with MsgBox and returns the answer.
    virtual int Ask(const QString& question) = 0;
};

} // namespace testcomponents
