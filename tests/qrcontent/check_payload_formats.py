#!/usr/bin/env python3
"""Checks QR content payloads against their published formats with independent readers.

Runs the sample-payload program given as the first argument, which writes the sample forms,
their payloads and the link hosts as JSON, and reads every payload as a scanner would:
contact cards with vobject, events with icalendar, links with urllib.parse, and Wi-Fi logins
with a parser written here from the Wi-Fi QR grammar. Exits non-zero on the first mismatch
of any sample, after reporting all of them.
"""
import datetime
import json
import re
import subprocess
import sys
from urllib.parse import unquote, unquote_plus, urlsplit

import icalendar
import vobject

WEB_KINDS = {"URL", "Review", "Meeting", "Mobile App", "File", "Spotify"}
PROFILE_KINDS = {"Facebook", "Snapchat", "Threads", "Instagram", "LinkedIn", "Quora",
                 "X(Twitter)", "Twitter", "YouTube", "Telegram"}
COINS = ["usdt", "ethereum", "bitcoincash", "litecoin", "dash", "dogecoin", "bnb", "xrp"]
WIFI_SECURITY = {0: "nopass", 1: "WEP", 2: "WPA"}


class Mismatch(Exception):
    pass


def expect(what, got, wanted):
    if got != wanted:
        raise Mismatch(f"{what}: got {got!r}, wanted {wanted!r}")


def query_params(query):
    """Parameters in order, split at '&' and the first '=', values decoded as phone scanners
    decode them: form-style, a '+' standing for a blank, so a '+' typed must arrive as %2B."""
    params = []
    for part in query.split("&"):
        if part == "":
            continue
        key, _, value = part.partition("=")
        params.append((key, unquote_plus(value)))
    return params


def check_contact(payload, form, reads):
    """A sample that names what the scanner reads sets one field besides the first name (or the
    first name alone): the card holds that field as the sample reads it."""
    c = dict(form["contact"])
    if reads:
        others = [field for field, value in c.items() if value and field != "First_Name"]
        c[others[0] if len(others) == 1 else "First_Name"] = reads
    card = vobject.readOne(payload)
    expect("VERSION", card.version.value, "3.0")
    expect("N family", card.n.value.family, c["Last_Name"])
    expect("N given", card.n.value.given, c["First_Name"])
    expect("FN", card.fn.value, c["First_Name"] + " " + c["Last_Name"])
    tels = [(t.value, t.singletonparams) for t in card.contents.get("tel", [])]
    wanted_tels = [(c[field], types) for field, types in
                   (("Mobile", ["CELL", "VOICE"]), ("Phone", ["HOME", "VOICE"]),
                    ("Phone_Work", ["WORK", "VOICE"]), ("Fax", ["WORK", "FAX"])) if c[field]]
    expect("TEL", sorted(tels), sorted(wanted_tels))
    expect("ORG", [";".join(o.value) for o in card.contents.get("org", [])],
           [c["Company"]] if c["Company"] else [])
    expect("TITLE", [t.value for t in card.contents.get("title", [])],
           [c["Position"]] if c["Position"] else [])
    adr = card.adr.value
    expect("ADR", [adr.box, adr.extended, adr.street, adr.city, adr.region, adr.code, adr.country],
           ["", "", c["Street"], c["City"], c["State"], c["Zip"], c["Country"]])
    emails = [(e.value, e.singletonparams) for e in card.contents.get("email", [])]
    wanted_emails = [(c[field], [kind, "INTERNET"]) for field, kind in
                     (("Email", "HOME"), ("Email_Work", "WORK")) if c[field]]
    expect("EMAIL", emails, wanted_emails)
    expect("URL", [u.value for u in card.contents.get("url", [])], [c["Website"]] if c["Website"] else [])


def check_event(payload, form):
    e = form["event"]
    event = icalendar.Event.from_ical(payload)
    expect("component", event.name, "VEVENT")
    expect("SUMMARY", str(event["SUMMARY"]), e["event_name"].strip())
    expect("LOCATION", str(event["LOCATION"]), e["event_location"].strip())
    expect("DESCRIPTION", str(event["DESCRIPTION"]), e["event_description"].strip())
    for key, field in (("DTSTART", "start"), ("DTEND", "end")):
        moment = event.decoded(key)
        expect(key + " is floating", moment.tzinfo, None)
        expect(key, moment, datetime.datetime.fromisoformat(e[field]))


def check_wifi(payload, form, reads):
    """The login a phone joins is the one the form holds, or the one the sample reads."""
    fields = wifi_fields(payload)
    if reads:
        expect("login", fields, wifi_fields(reads))
        return
    w = form["wifi"]
    expect("S", fields.get("S"), w["Wifi_Name"].strip())
    expect("T", fields.get("T"), WIFI_SECURITY.get(w["encryption"], ""))
    expect("P", fields.get("P"), w["wifi_Password"])
    expect("H", fields.get("H"), "true" if w["hidden_radio"] else "false")


def wifi_fields(payload):
    """The Wi-Fi QR grammar: WIFI:(field;)*; with field = letter ':' value, where a backslash
    takes the next character literally."""
    if not payload.startswith("WIFI:"):
        raise Mismatch("no WIFI: scheme")
    fields = {}
    i = len("WIFI:")
    while True:
        if i >= len(payload):
            raise Mismatch("payload ends before the closing ';'")
        if payload[i] == ";":
            i += 1
            break
        key, colon, _ = payload[i:].partition(":")
        if not colon or not key.isalpha():
            raise Mismatch(f"bad field at {i}")
        i += len(key) + 1
        value = []
        while i < len(payload) and payload[i] != ";":
            if payload[i] == "\\" and i + 1 < len(payload):
                i += 1
            value.append(payload[i])
            i += 1
        if i >= len(payload):
            raise Mismatch(f"field {key} not ended by ';'")
        i += 1
        if key in fields:
            raise Mismatch(f"field {key} twice")
        fields[key] = "".join(value)
    expect("text after the record", payload[i:], "")
    return fields


def names_host(value, host):
    """Whether a profile field holds a link rather than a handle: a web scheme, or a host name
    (dotted labels of letters, digits and '-') before the first '/', or the site's host alone."""
    value = value.replace(" ", "").strip()
    if re.match(r"(?i)https?://", value):
        return True
    before, slash, _ = value.partition("/")
    if not re.fullmatch(r"(?:[^\W_]|-)+(?:\.(?:[^\W_]|-)+)+(?::\d*)?", before):
        return False
    return bool(slash) or re.sub(r"(?i)^www\.", "", before).lower() == host


def check_link(kind, payload, form, hosts, reads):
    link = urlsplit(payload)
    if reads and (kind in WEB_KINDS or kind in PROFILE_KINDS or kind in ("Zoom", "Location")):
        # The sample names the link the scanner opens.
        wanted = urlsplit(reads)
        expect("link", (link.scheme, link.netloc, unquote(link.path), link.query, link.fragment),
               (wanted.scheme, wanted.netloc, unquote(wanted.path), wanted.query, wanted.fragment))
    elif kind in WEB_KINDS:
        expect("scheme", link.scheme.lower() in ("http", "https"), True)
        expect("host given", bool(link.netloc), True)
    elif kind in PROFILE_KINDS:
        host = hosts["X(Twitter)" if kind == "Twitter" else kind]
        value = form["social"]["URL_label"]
        expect("scheme", link.scheme, "https")
        if not names_host(value, host):
            expect("host", link.netloc, host)
    elif kind == "Call":
        # Scanners take the scheme in lower case only (urlsplit would fold it); a URI parser ends
        # the number at a '#', and the dialer gets it decoded.
        number = form["text"]["Call_Value_field"].strip()
        if len(number) >= 5 and number[:4].lower() == "tel:":
            number = number[4:]
        expect("scheme", payload[:4], "tel:")
        expect("number", unquote(link.path), reads or number)
        expect("fragment", link.fragment, "")
    elif kind in ("Email", "Feedback"):
        m = form["email"]
        expect("scheme", link.scheme, "mailto")
        expect("address", unquote_plus(link.path), reads or m["Email_ID_field"])
        # The body loses the blanks at its end, and a line end is one line feed.
        expect("parameters", query_params(link.query),
               [("subject", m["Subject_field"]), ("body", m["Message_Field"].rstrip().replace("\r\n", "\n"))])
        expect("fragment", link.fragment, "")
    elif kind == "WhatsApp":
        s = form["sms"]
        expect("scheme", link.scheme, "https")
        expect("host", link.netloc, hosts["WhatsApp"])
        # Click-to-chat takes the full number in international form as digits alone: no "+", "00",
        # blanks, brackets or dashes.
        number = reads or s["Number_Field"].strip()
        expect("number is digits alone", re.fullmatch(r"[0-9]+", number) is not None, True)
        expect("path", link.path, "/" + number + "/")
        expect("parameters", query_params(link.query), [("text", s["Message_field"].strip())])
        expect("fragment", link.fragment, "")
    elif kind == "Zoom":
        z = form["zoom"]
        if z["Zoom_URL_radio"]:
            expect("scheme", link.scheme, "https")
        else:
            # Blanks go from the meeting ID and the password, as they do from the link.
            expect("link", (link.scheme, link.netloc, link.path),
                   ("https", hosts["Zoom"], "/j/" + z["ID_Field"].replace(" ", "").strip()))
            expect("parameters", query_params(link.query), [("pwd", z["Pwd_Field"].replace(" ", "").strip())])
    elif kind == "Location":
        loc = form["location"]
        if loc["Loc_URL_radio"]:
            expect("scheme", link.scheme, "https")
        else:
            # A decimal comma is written as the point, so that the one comma left parts the two.
            def coordinate(typed):
                return typed.replace(" ", "").strip().replace(",", ".")
            expect("link", (link.scheme, link.netloc, link.path),
                   ("https", hosts["Location"],
                    "/maps/dir/" + coordinate(loc["Latitude_Field"]) + "," + coordinate(loc["Longitude_Field"])))
    elif kind in ("UPI", "Bitcoin", "Crypto") and ":" in reads:
        # The sample names the whole payment link a wallet opens: a link pasted into the address.
        wanted = urlsplit(reads)
        expect("link", (link.scheme, link.netloc, unquote(link.path)),
               (wanted.scheme, wanted.netloc, unquote(wanted.path)))
        expect("parameters", query_params(link.query), query_params(wanted.query))
        expect("fragment", link.fragment, "")
    elif kind == "UPI":
        u = form["upi"]
        expect("link", (link.scheme, link.netloc, link.path), ("upi", "pay", ""))
        expect("parameters", query_params(link.query),
               [("pa", u["upi_id_field"].strip()), ("pn", u["name_field"].strip()),
                ("am", reads or u["amount_field"].strip()), ("tn", u["note_field"].strip())])
        expect("fragment", link.fragment, "")
    elif kind in ("Bitcoin", "Crypto"):
        c = form["coin"]
        scheme = "bitcoin" if kind == "Bitcoin" else COINS[c["crypto_type_matrix"]]
        expect("link", (link.scheme, link.path), (scheme, c["wallet_address"].strip()))
        expect("parameters", query_params(link.query),
               [("amount", reads or c["amount_field"].strip()), ("label", c["recipient_field"].strip()),
                ("message", c["message_field"].strip())])
        expect("fragment", link.fragment, "")
    else:
        return False
    return True


def main():
    output = subprocess.run([sys.argv[1]], check=True, capture_output=True).stdout
    data = json.loads(output)
    hosts = data["hosts"]
    failures = 0
    checked = set()
    for sample in data["samples"]:
        kind, payload, form = sample["kind"], sample["payload"], sample["form"]
        try:
            if kind == "Contact":
                check_contact(payload, form, sample["reads"])
            elif kind == "Event":
                check_event(payload, form)
            elif kind == "WIFI":
                check_wifi(payload, form, sample["reads"])
            elif not check_link(kind, payload, form, hosts, sample["reads"]):
                continue
            checked.add(kind)
        except Exception as error:  # a reader's own error is a failure of the payload too
            failures += 1
            print(f"FAIL {sample['name']} ({kind}): {error}\n  payload: {payload!r}")
    wanted = WEB_KINDS | PROFILE_KINDS | {"Call", "Email", "Feedback", "WhatsApp", "Zoom", "Location", "UPI",
                                          "Bitcoin", "Crypto", "Contact", "Event", "WIFI"}
    if wanted - checked:
        failures += 1
        print("FAIL kinds without a checked sample:", sorted(wanted - checked))
    print(f"{len(data['samples'])} samples, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
