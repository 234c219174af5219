// A component library that needs a function no library provides: the loader must refuse it.
#include <platform/components/Component.h>

#include <QObject>

extern "C" void orvexTestFunctionThatNoLibraryDefines();

class UnresolvedFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "Unresolved.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override
    {
        orvexTestFunctionThatNoLibraryDefines();
        return {};
    }
};

#include "Unresolved.moc"
