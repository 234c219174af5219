// The component library Paywick: makes clsWTP objects for the main program's registry.
#include <clsWTPObject.h>

#include <platform/components/Component.h>

#include <QObject>

namespace {

class PaywickFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "Paywick.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override
    {
        return std::make_shared<paywick::clsWTPObject>();
    }
};

} // namespace

#include "PaywickPlugin.moc"
