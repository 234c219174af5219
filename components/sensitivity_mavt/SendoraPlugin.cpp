// The component library MAVT_Sendora: makes SendoraDll objects for the main program's registry.
#include <SendoraDllObject.h>

#include <platform/components/Component.h>

#include <QObject>

namespace {

class SendoraFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "MAVT_Sendora.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override
    {
        return std::make_shared<sendora::SendoraDllObject>();
    }
};

} // namespace

#include "SendoraPlugin.moc"
