/*
 * Turns a class identifier or class name into a component object. A request by identifier consults
 * the in-process registrations first and then the registry of plugin libraries; a request by name
 * goes straight to the registry. The registry scans the components directory once, on first use,
 * and loads a library only when an object of its class is requested. A library that is absent,
 * does not load or makes no object ends in a message box and an empty pointer.
 */
#include "Component.h"

#include <platform/ui/MsgBox.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

#include <map>
#include <vector>

namespace platform {

ComponentObject::~ComponentObject() = default;
ComponentFactory::~ComponentFactory() = default;

namespace {

struct ComponentEntry {
    QString classId;
    QString className;
    QString path;
};

// Brings identifiers to one comparable form: " {ab-1} " becomes "AB-1". Braces are removed only as
// a pair, and trimming comes first so that outer spaces cannot hide them.
QString normalisedClassId(const QString& classId)
{
    QString id = classId.trimmed().toUpper();
    if (id.startsWith(QLatin1Char('{')) && id.endsWith(QLatin1Char('}')))
        id = id.mid(1, id.size() - 2);
    return id;
}

void report(const QString& text)
{
    MsgBox(text, vbOKOnly + vbCritical);
}

// The component libraries found in components/, read once from their metadata (without loading them),
// and the libraries loaded so far. Libraries are never unloaded: objects made by them may live until
// the program ends.
class Registry {
public:
    // The first call runs the directory scan, so libraries added later are not noticed until the
    // program restarts.
    static Registry& instance()
    {
        static Registry registry;
        return registry;
    }

    // The returned pointer refers into entries_, which stays valid because the vector grows only
    // in the constructor.
    const ComponentEntry* findById(const QString& classId) const
    {
        const QString wanted = normalisedClassId(classId);
        for (const ComponentEntry& entry : entries_) {
            if (normalisedClassId(entry.classId) == wanted)
                return &entry;
        }
        return nullptr;
    }

    const ComponentEntry* findByName(const QString& className) const
    {
        for (const ComponentEntry& entry : entries_) {
            if (entry.className.compare(className.trimmed(), Qt::CaseInsensitive) == 0)
                return &entry;
        }
        return nullptr;
    }

    std::shared_ptr<ComponentObject> create(const ComponentEntry& entry)
    {
        const QString name = entry.className.isEmpty() ? entry.classId : entry.className;
        // The reference is to the map's own slot, so the loader made below is kept for later
        // requests. After a failed load the loader stays there too, and the next request calls
        // instance() on it again.
        std::unique_ptr<QPluginLoader>& loader = loaders_[entry.path];
        if (!loader) {
            loader = std::make_unique<QPluginLoader>(entry.path);
            // A library with a missing symbol must fail here, not abort the program when it is called.
            loader->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        }
        QObject* root = loader->instance();
        if (!root) {
            report(QStringLiteral("The component %1 could not be loaded from \"%2\".\r%3")
                       .arg(name, entry.path, loader->errorString()));
            return {};
        }
        // Null when the root object does not implement the factory interface; that case then
        // shares the message for a factory that made nothing.
        auto* factory = qobject_cast<ComponentFactory*>(root);
        std::shared_ptr<ComponentObject> object;
        if (factory) {
            try {
                // An exception thrown by the plugin stops here and is reported like an empty
                // result.
                object = factory->createObject();
            } catch (...) {
                object.reset();
            }
        }
        if (!object)
            report(QStringLiteral("The component %1 (\"%2\") could not create its object.").arg(name, entry.path));
        return object;
    }

    const QString& directory() const { return directory_; }

private:
    Registry() : directory_(componentsDirectory())
    {
        // Sorting by name makes the outcome of duplicates predictable: of two libraries with the
        // same class identifier, the one whose file name sorts first is kept.
        const QFileInfoList files =
            QDir(directory_).entryInfoList({QStringLiteral("*.so")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo& file : files) {
            const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
            if (meta.value(QLatin1String("IID")).toString() != QLatin1String(ORVEX_COMPONENT_FACTORY_IID))
                continue;
            const QJsonObject data = meta.value(QLatin1String("MetaData")).toObject();
            ComponentEntry entry{data.value(QLatin1String("ClassId")).toString(),
                                 data.value(QLatin1String("ClassName")).toString(), file.absoluteFilePath()};
            // The lookup is a direct member call on the partly filled list; going through
            // instance() here would re-enter the static's initialisation. It compares normalised
            // forms, so "{ab-1}" and "AB-1" count as the same identifier.
            if (entry.classId.isEmpty() || findById(entry.classId)) {
                qWarning("Component library %s ignored: its class identifier is missing or already taken",
                         qPrintable(entry.path));
                continue;
            }
            entries_.push_back(entry);
        }
    }

    QString directory_;
    std::vector<ComponentEntry> entries_;
    std::map<QString, std::unique_ptr<QPluginLoader>> loaders_;
};

// The in-process registrations in force, oldest first.
struct InProcessFactory {
    std::uint64_t id;
    QString classId;
    ScopedFactoryRegistration::Factory factory;
};

// A function-local static is built on first use, so even a registration made during static
// initialisation finds the list ready.
std::vector<InProcessFactory>& inProcessFactories()
{
    static std::vector<InProcessFactory> factories;
    return factories;
}

// Walks backwards so that the newest registration wins. The pointer holds only until a
// registration is added or removed, since either can move the elements.
const InProcessFactory* findInProcess(const QString& classId)
{
    const QString wanted = normalisedClassId(classId);
    const auto& factories = inProcessFactories();
    for (auto it = factories.rbegin(); it != factories.rend(); ++it)
        if (normalisedClassId(it->classId) == wanted)
            return &*it;
    return nullptr;
}

} // namespace

ScopedFactoryRegistration::ScopedFactoryRegistration(const QString& classId, Factory factory)
{
    static std::uint64_t nextId = 0;
    id_ = ++nextId;
    inProcessFactories().push_back({id_, classId, std::move(factory)});
}

// Removal goes by the unique id, not by class or position, so registrations may end in any order
// and an older one for the same class takes effect again.
ScopedFactoryRegistration::~ScopedFactoryRegistration()
{
    std::erase_if(inProcessFactories(), [this](const InProcessFactory& entry) { return entry.id == id_; });
}

QString componentsDirectory()
{
    const QString binDir = qEnvironmentVariable("ORVEX_BIN_DIR");
    if (!binDir.isEmpty())
        return QDir(binDir).filePath(QStringLiteral("components"));
    const QDir exeDir(QCoreApplication::applicationDirPath());
    const QString beside = exeDir.filePath(QStringLiteral("components"));
    if (QFileInfo(beside).isDir())
        return beside;
    // For an executable in build/tests this gives build/bin/components. When neither folder
    // exists, the path beside the executable is returned, and error messages then name it.
    const QString buildTree = QDir::cleanPath(exeDir.filePath(QStringLiteral("../bin/components")));
    return QFileInfo(buildTree).isDir() ? buildTree : beside;
}

std::shared_ptr<ComponentObject> CreateObject(const QString& classId)
{
    // A matching registration decides the request: if its factory returns nothing, the libraries
    // are not tried.
    if (const InProcessFactory* inProcess = findInProcess(classId)) {
        if (auto object = inProcess->factory())
            return object;
        report(QStringLiteral("The component with the class identifier %1 could not create an object.").arg(classId));
        return {};
    }
    Registry& registry = Registry::instance();
    if (const ComponentEntry* entry = registry.findById(classId))
        return registry.create(*entry);
    report(QStringLiteral("The component with the class identifier %1 is not installed:\rno library in \"%2\" provides it.")
               .arg(classId, registry.directory()));
    return {};
}

std::shared_ptr<ComponentObject> CreateObjectByName(const QString& className)
{
    Registry& registry = Registry::instance();
    if (const ComponentEntry* entry = registry.findByName(className))
        return registry.create(*entry);
    report(QStringLiteral("The component %1 is not installed:\rno library in \"%2\" provides it.")
               .arg(className, registry.directory()));
    return {};
}

namespace detail {

// Gives the templates in the header a way to reach report(), which is local to this source file.
void reportMissingInterface(const QString& classIdOrName)
{
    report(QStringLiteral("The component %1 does not offer what the program asks of it; it may belong to another "
                          "version of Orvex.")
               .arg(classIdOrName));
}

} // namespace detail

} // namespace platform
