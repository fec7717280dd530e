#pragma once
// The checks made when the user confirms a QR content form.
#include "qrcontent/QrFormValues.h"

#include <QString>
#include <optional>

namespace qrcontent {

// The message of the first required field of the kind's form that is empty once trimmed, then of
// the first value that cannot be written as typed (unwritableValue); nothing when the form may be
// confirmed.
std::optional<QString> OK_Clicked(const QString& kind, const QrFormValues& form, const QrDateContext& dates = {});
// The message of the first value whose payload a scanner would read as another value or cannot
// use: two links, numbers or addresses pasted on two lines of one field (twoValuesMessage), a
// number to call holding a letter or a mark (isDialable), a contact card's number holding a mark
// (holdsHiddenMark), a text or chat number holding what no phone number holds (a WhatsApp number after the
// service's link, a Telegram account named by its number), a chat number without a digit or
// without its country code, a Telegram value that is no user name, link or number
// (telegramAccount), a link that is a scheme alone ("geo:"), a label word with no link after it
// ("Twitter: @jack" in a link field; labelWord, withoutLinkLabel), a link whose host is no name
// a phone can open (words, brackets or a second link where it should stand; namesWebHost), a
// meeting ID holding a
// meeting link, a protected Wi-Fi network without a password, a latitude or longitude that is no
// number in its range (a decimal comma counts as the point), an e-mail address holding the rest
// of an e-mail link or a comma inside quotes, a UPI ID or wallet address holding more of a
// payment link than its own scheme (isAddressAlone), a payment amount that is no plain decimal in
// the link's own currency (plainAmount), an event that ends before it starts. The values are read
// as their one-line fields mean them (withOneLineValues). Nothing when there is none.
std::optional<QString> unwritableValue(const QString& kind, const QrFormValues& form,
                                       const QrDateContext& dates = {});

} // namespace qrcontent
