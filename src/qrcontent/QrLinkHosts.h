#pragma once
// The one table of link hosts that payloads are built with and read back by. Hosts that go
// through the profile-link rule carry no "www.", which that rule removes from the start of a
// typed link's host.
#include <QString>

namespace qrcontent {

struct QrLinkHost {
    const char* kind; // the content kind that links to the host
    const char* host;
};

// The messaging service of "WhatsApp", each profile kind ("Twitter" goes by "X(Twitter)"),
// the meeting service of "Zoom" and the map service of "Location".
extern const QrLinkHost kQrLinkHosts[12];

// The host of a kind; empty for a kind that links to no fixed host.
QString linkHost(const QString& kind);

// "https://" + the meeting host + "/j/": the start of a meeting link made from ID and password.
QString meetingLinkPrefix();
// "https://" + the map host + "/maps/dir/": the start of a directions link to coordinates.
QString mapDirectionsPrefix();
// "https://" + the messaging host + "/": the start of a messaging link to a number.
QString messagingLinkPrefix();
// The text without the link to the kind's host that may begin it: "http://" or "https://",
// perhaps "www.", the host and "/", in any case of letters, as host names are. Trimmed.
QString withoutHostLink(const QString& text, const QString& kind);
// The same for the messaging host of "WhatsApp".
QString withoutMessagingLink(const QString& text);

} // namespace qrcontent
