#include "output/mail/MailMergeHost.h"

#include "platform/ReplaceableService.h"

namespace {
tw::ReplaceableService<MailMergeHost, MailMergeHost>& service() {
    static tw::ReplaceableService<MailMergeHost, MailMergeHost> installed;
    return installed;
}
} // namespace

MailMergeHost& mailMergeHost() {
    return service().get();
}

std::shared_ptr<MailMergeHost> setMailMergeHost(std::shared_ptr<MailMergeHost> host) {
    return service().set(std::move(host));
}
