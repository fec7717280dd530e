#include "output/PrintHost.h"

#include "platform/ReplaceableService.h"

namespace {
tw::ReplaceableService<PrintHost, PrintHost>& service() {
    static tw::ReplaceableService<PrintHost, PrintHost> installed;
    return installed;
}
} // namespace

PrintHost& printHost() {
    return service().get();
}

std::shared_ptr<PrintHost> sharedPrintHost() {
    return service().shared();
}

std::shared_ptr<PrintHost> setPrintHost(std::shared_ptr<PrintHost> host) {
    return service().set(std::move(host));
}
