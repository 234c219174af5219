/*
 * Holds the pointer to the installed services, which scopes swap and currentUi reads, falling back
 * to the Qt services while it is null.
 */
#include "UiServices.h"

#include "QtUiServices.h"

namespace platform {

UiServices::~UiServices() = default;

namespace {

UiServices*& installed()
{
    static UiServices* services = nullptr;
    return services;
}

} // namespace

UiServices& currentUi()
{
    static QtUiServices qtServices;
    UiServices* services = installed();
    return services ? *services : qtServices;
}

ScopedUiServices::ScopedUiServices(UiServices& services) : previous_(installed())
{
    installed() = &services;
}

ScopedUiServices::~ScopedUiServices()
{
    // Scopes must end in the reverse order of their making, or this puts back services whose own
    // scope has already ended.
    installed() = previous_;
}

} // namespace platform
