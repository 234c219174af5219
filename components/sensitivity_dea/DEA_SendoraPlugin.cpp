// The component library DEA_Sendora: makes clsSnd_DEA objects for the main program's registry.
#include <clsSnd_DEAObject.h>

#include <platform/components/Component.h>

#include <QObject>

namespace {

class DEA_SendoraFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "DEA_Sendora.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override
    {
        return std::make_shared<snddea::clsSnd_DEAObject>();
    }
};

} // namespace

#include "DEA_SendoraPlugin.moc"
