/*
 * Answers whether a word is a URI scheme by looking it up in one set built from two tables, then
 * by asking for the payment schemes and matching the "web+" pattern. The word is compared whole
 * and without its colon, so "mailto" is found and "mailto:" is not. Several entries are also
 * ordinary words, such as "info", "message" and "service", and these count as schemes like the
 * others. A scheme that is to be recognised needs only a line in the fitting table, written in
 * lower case, because the lookup lowers the word it is given but not the entries.
 */
#include "qrcontent/QrUriSchemes.h"

#include "qrcontent/QrKinds.h"

#include <QRegularExpression>
#include <QSet>

namespace qrcontent {

namespace {

// The IANA registry "Uniform Resource Identifier (URI) Schemes"
// (https://www.iana.org/assignments/uri-schemes/), its permanent and provisional entries as
// listed in 2023; historical entries are left out. A phone hands a link of any of these to the
// app that registered it.
const char* const kRegisteredSchemes[] = {
    "aaa", "aaas", "about", "acap", "acct", "acd", "acr", "adiumxtra", "adt", "afp", "afs", "aim",
    "amss", "android", "appdata", "apt", "ark", "attachment", "aw", "barion", "beshare", "bitcoin",
    "bitcoincash", "blob", "bolo", "browserext", "cabal", "calculator", "callto", "cap", "cast",
    "casts", "chrome", "chrome-extension", "cid", "coap", "coap+tcp", "coap+ws", "coaps", "coaps+tcp",
    "coaps+ws", "com-eventbrite-attendee", "content", "content-type", "crid", "cstr", "cvs", "dab",
    "dat", "data", "dav", "diaspora", "dict", "did", "dis", "dlna-playcontainer", "dlna-playsingle",
    "dns", "dntp", "doi", "dpp", "drm", "drop", "dtmi", "dtn", "dvb", "dvx", "dweb", "ed2k", "eid",
    "elsi", "embedded", "ens", "ethereum", "example", "facetime", "feed", "feedready", "fido", "file",
    "finger", "first-run-pen-experience", "fish", "fm", "ftp", "fuchsia-pkg", "geo", "gg", "git",
    "gitoid", "gizmoproject", "go", "gopher", "graph", "grd", "gtalk", "h323", "ham", "hcap", "hcp",
    "http", "https", "hxxp", "hxxps", "hydrazone", "hyper", "iax", "icap", "icon", "im", "imap", "info",
    "iotdisco", "ipfs", "ipn", "ipns", "ipp", "ipps", "irc", "irc6", "ircs", "iris", "iris.beep",
    "iris.lwz", "iris.xpc", "iris.xpcs", "isostore", "itms", "jabber", "jar", "jms", "keyparc",
    "lastfm", "lbry", "ldap", "ldaps", "leaptofrogans", "lorawan", "lpa", "lvlt", "magnet", "mailto",
    "maps", "market", "matrix", "message", "microsoft.windows.camera",
    "microsoft.windows.camera.multipicker", "microsoft.windows.camera.picker", "mid", "mms", "mongodb",
    "moz", "ms-access", "ms-appinstaller", "ms-browser-extension", "ms-calculator", "ms-drive-to",
    "ms-enrollment", "ms-excel", "ms-eyecontrolspeech", "ms-gamebarservices", "ms-gamingoverlay",
    "ms-getoffice", "ms-help", "ms-infopath", "ms-inputapp", "ms-lockscreencomponent-config",
    "ms-media-stream-id", "ms-meetnow", "ms-mixedrealitycapture", "ms-mobileplans",
    "ms-newsandinterests", "ms-officeapp", "ms-people", "ms-powerpoint", "ms-project", "ms-publisher",
    "ms-remotedesktop-launch", "ms-restoretabcompanion", "ms-screenclip", "ms-screensketch",
    "ms-search", "ms-search-repair", "ms-secondary-screen-controller", "ms-secondary-screen-setup",
    "ms-settings", "ms-settings-airplanemode", "ms-settings-bluetooth", "ms-settings-camera",
    "ms-settings-cellular", "ms-settings-cloudstorage", "ms-settings-connectabledevices",
    "ms-settings-displays-topology", "ms-settings-emailandaccounts", "ms-settings-language",
    "ms-settings-location", "ms-settings-lock", "ms-settings-nfctransactions",
    "ms-settings-notifications", "ms-settings-power", "ms-settings-privacy", "ms-settings-proximity",
    "ms-settings-screenrotation", "ms-settings-wifi", "ms-settings-workplace", "ms-spd", "ms-stickers",
    "ms-sttoverlay", "ms-transit-to", "ms-useractivityset", "ms-virtualtouchpad", "ms-visio",
    "ms-walk-to", "ms-whiteboard", "ms-whiteboard-cmd", "ms-word", "msnim", "msrp", "msrps", "mss",
    "mt", "mtqp", "mumble", "mupdate", "mvn", "news", "nfs", "ni", "nih", "nntp", "notes", "num", "ocf",
    "oid", "onenote", "onenote-cmd", "opaquelocktoken", "openpgp4fpr", "otpauth", "p1", "palm",
    "paparazzi", "payment", "payto", "pkcs11", "platform", "pop", "pres", "proxy", "psyc", "pttp",
    "pwid", "qb", "query", "quic-transport", "redis", "rediss", "reload", "res", "resource", "rmi",
    "rsync", "rtmfp", "rtmp", "rtsp", "rtsps", "rtspu", "sarif", "secondlife", "secret-token",
    "service", "session", "sftp", "sgn", "shc", "shttp", "sieve", "simpleledger", "simplex", "sip",
    "sips", "skype", "smb", "smp", "sms", "smtp", "snmp", "soap.beep", "soap.beeps", "soldat", "spiffe",
    "spotify", "ssb", "ssh", "starknet", "steam", "stun", "stuns", "submit", "svn", "swh", "swid",
    "swidpath", "tag", "taler", "teamspeak", "tel", "teliaeid", "telnet", "tftp", "things",
    "thismessage", "tip", "tn3270", "tool", "turn", "turns", "tv", "udp", "unreal", "upt", "urn",
    "ut2004", "uuid-in-package", "v-event", "vemmi", "ventrilo", "ves", "view-source", "vnc", "vscode",
    "vscode-insiders", "vsls", "w3", "wcr", "web+ap", "web3", "webcal", "wifi", "wpid", "ws", "wss",
    "wtai", "wyciwyg", "xcon", "xcon-userid", "xfire", "xmlrpc.beep", "xmlrpc.beeps", "xmpp", "xri",
    "ymsgr", "z39.50r", "z39.50s",
};

// Schemes that phones hand to widely used wallets, messaging and calling apps though the registry
// lacks them: Lightning Network payments ("lightning:alice@getalby.com"), iMessage
// ("imessage:alice@icloud.com"), FaceTime audio calls and Microsoft Teams.
const char* const kUnregisteredAppSchemes[] = {"lightning", "imessage", "facetime-audio", "msteams"};

// Joins both tables into one set, so that a lookup hashes the word once instead of walking through
// hundreds of entries. The loops take their length from the arrays, so no count has to be kept
// when an entry is added. A scheme that stands in both tables does no harm, as a set holds it
// once.
QSet<QString> schemeSet() {
    QSet<QString> schemes;
    // The entries are plain ASCII, which fromLatin1 turns into the same characters; an entry with
    // other letters would need another conversion.
    for (const char* scheme : kRegisteredSchemes)
        schemes.insert(QString::fromLatin1(scheme));
    for (const char* scheme : kUnregisteredAppSchemes)
        schemes.insert(QString::fromLatin1(scheme));
    return schemes;
}

} // namespace

bool isUriScheme(const QString& word) {
    // Built on the first call and kept for the rest of the run, as is the pattern below, so later
    // calls pay only for the lookup. The set does not change after that.
    static const QSet<QString> schemes = schemeSet();
    // A web page may register any "web+" name for itself; the registry holds one of them.
    static const QRegularExpression pageScheme(QStringLiteral("^web\\+[a-z]+$"));
    // QString::toLower does not depend on the user's locale, so "FILE" becomes "file" on a Turkish
    // system too, where the locale's own rule would give a dotless i and miss the entry.
    const QString lower = word.toLower();
    // One match is enough, and the set is asked first, so the pattern runs only for words that
    // neither the tables nor the payment kinds know. "web+shop" is accepted by the pattern alone;
    // "web+" without a letter after it and "web+shop2" with a digit do not match it.
    return schemes.contains(lower) || isPaymentScheme(lower) || pageScheme.match(lower).hasMatch();
}

} // namespace qrcontent
