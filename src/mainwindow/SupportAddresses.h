#pragma once
// The maker's support e-mail address and two web sites, fixed when the program is built
// (CMake cache strings, empty by default). A command whose address is empty is hidden.
#include <QString>

struct SupportAddresses {
    QString mail;
    QString website;
    QString website2;
};

// The build's addresses, or those a test set.
const SupportAddresses& supportAddresses();
void setSupportAddresses(const SupportAddresses& addresses);

// The support e-mail as a link: the mail text trimmed, then line ends, spaces and double
// quotes percent-encoded, so that no raw space, line feed or quote is left.
QString Support_Mail_Link(const QString& address, const QString& appName);
