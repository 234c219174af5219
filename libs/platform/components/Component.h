// Component objects created by class identifier or class name from the plugins in components/.
//
// A component library is a Qt plugin (built with orvex_component in cmake/Orvex.cmake) whose metadata
// JSON names its one creatable class:
//     { "ClassId": "{6F1D2B9A-3C4E-4F5A-9B7C-8D2E1F0A4B3C}", "ClassName": "Curvana.CurvanaDll" }
// and whose root object is a ComponentFactory:
//     class CurvanaFactory : public QObject, public platform::ComponentFactory {
//         Q_OBJECT
//         Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "Curvana.json")
//         Q_INTERFACES(platform::ComponentFactory)
//     public:
//         std::shared_ptr<platform::ComponentObject> createObject() override
//         { return std::make_shared<CurvanaDllObject>(); }
//     };
// The class's interface (CurvanaDll, in the library's include/) derives from ComponentObject; the host
// asks for it by type:
//     std::shared_ptr<CurvanaDll> wizard = platform::CreateObject<CurvanaDll>(CurvanaClassId);
// A missing library, one that does not load, a factory that fails or an object without the interface
// asked for is told to the user in a message box (through MsgBox) and gives an empty reference; nothing
// throws. Libraries stay loaded for the rest of the program, so no object outlives its code.
//
// Lifetime rule for component authors: a host may empty its reference in any event handler, also while
// the method that raised the event is still running. Every method that raises an event (or shows a form
// whose handlers do) therefore starts with
//     const auto self = keepAlive();
// which keeps the object alive until the method returns; the object is destroyed then, when the host's
// reference was the last one. Forms a component owns are deleted with deleteLater() for the same reason.
#pragma once

#include <QString>
#include <QtPlugin>

#include <cstdint>
#include <functional>
#include <memory>

#define ORVEX_COMPONENT_FACTORY_IID "org.orvex.ComponentFactory/1.0"

namespace platform {

class ComponentObject : public std::enable_shared_from_this<ComponentObject> {
public:
    virtual ~ComponentObject();

protected:
    ComponentObject() = default;
    ComponentObject(const ComponentObject&) = delete;
    ComponentObject& operator=(const ComponentObject&) = delete;

    // A strong reference to this object for the duration of a method; empty when the object is not
    // owned by a shared_ptr (an object on a test's stack), where there is nothing to keep alive.
    std::shared_ptr<ComponentObject> keepAlive() { return weak_from_this().lock(); }
};

// The root object of a component library: makes new objects of its class.
class ComponentFactory {
public:
    virtual ~ComponentFactory();
    // A new object, or an empty pointer when it could not be made.
    virtual std::shared_ptr<ComponentObject> createObject() = 0;
};

// The folder scanned for component libraries: $ORVEX_BIN_DIR/components when that variable is set
// (CTest sets it for test executables), else components/ beside the running executable, else
// ../bin/components (a test executable run by hand from build/tests).
QString componentsDirectory();

// A new object of the class with this identifier (braces and letter case do not matter) or this class
// name (letter case does not matter); empty after telling the user what went wrong.
std::shared_ptr<ComponentObject> CreateObject(const QString& classId);
std::shared_ptr<ComponentObject> CreateObjectByName(const QString& className);

// An in-process factory for a class identifier, consulted by CreateObject before the libraries in
// components/ for as long as the registration lives: tests put a fake behind a real class identifier
// without a plugin that the running program would also find. Registrations nest; the newest wins.
class ScopedFactoryRegistration {
public:
    using Factory = std::function<std::shared_ptr<ComponentObject>()>;
    ScopedFactoryRegistration(const QString& classId, Factory factory);
    ~ScopedFactoryRegistration();
    ScopedFactoryRegistration(const ScopedFactoryRegistration&) = delete;
    ScopedFactoryRegistration& operator=(const ScopedFactoryRegistration&) = delete;

private:
    std::uint64_t id_;
};

namespace detail {
void reportMissingInterface(const QString& classIdOrName);

template <class Interface>
std::shared_ptr<Interface> typed(const std::shared_ptr<ComponentObject>& object, const QString& asked)
{
    if (!object)
        return {};
    auto result = std::dynamic_pointer_cast<Interface>(object);
    if (!result)
        reportMissingInterface(asked);
    return result;
}
} // namespace detail

// The same, as the interface the host uses; empty (after a message) when the object lacks it.
template <class Interface>
std::shared_ptr<Interface> CreateObject(const QString& classId)
{
    return detail::typed<Interface>(CreateObject(classId), classId);
}

template <class Interface>
std::shared_ptr<Interface> CreateObjectByName(const QString& className)
{
    return detail::typed<Interface>(CreateObjectByName(className), className);
}

} // namespace platform

Q_DECLARE_INTERFACE(platform::ComponentFactory, ORVEX_COMPONENT_FACTORY_IID)
