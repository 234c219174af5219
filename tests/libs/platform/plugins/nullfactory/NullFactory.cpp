// A component library whose factory fails to make an object.
#include <platform/components/Component.h>

#include <QObject>

class NullFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "NullFactory.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override { return {}; }
};

#include "NullFactory.moc"
