#!/usr/bin/env python3
"""A local SMTP server for the mail tests, on 127.0.0.1 only.

Modes: "starttls" (STARTTLS offered and required before AUTH), "plain" (no STARTTLS offered),
"smtps" (TLS from the start), "silent" (accepts connections and never answers). With --delay,
each message is accepted only after that many seconds, as a slow server does.
Every accepted message is kept as NNN.json (envelope, subject, body, attachments, the raw text) beside the
attachments' files; every AUTH attempt is noted in auth.log (never the password).
Prints "READY <port>" once listening, and ends when its standard input closes or after
--lifetime seconds, whichever comes first.
"""
import argparse
import asyncio
import email
import email.policy
import json
import os
import socket
import ssl
import sys
import threading
import time


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--mode", default="starttls")
    p.add_argument("--dir", required=True)
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user", default="")
    p.add_argument("--password", default="")
    p.add_argument("--refuse", default="", help="a recipient address refused with 550")
    p.add_argument("--lifetime", type=float, default=120)
    p.add_argument("--delay", type=float, default=0,
                   help="seconds each message's DATA waits before it is accepted (a slow server)")
    a = p.parse_args()
    port = free_port()
    stop = threading.Event()

    def watch_stdin():
        try:
            sys.stdin.read()
        finally:
            stop.set()

    threading.Thread(target=watch_stdin, daemon=True).start()

    if a.mode == "silent":
        listener = socket.socket()
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind(("127.0.0.1", port))
        listener.listen(8)
        listener.settimeout(0.2)
        held = []
        print("READY %d" % port, flush=True)
        deadline = time.time() + a.lifetime
        while not stop.is_set() and time.time() < deadline:
            try:
                conn, _ = listener.accept()
                held.append(conn)
            except socket.timeout:
                pass
        return

    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult, LoginPassword

    counter = {"n": 0}
    lock = threading.Lock()

    def note_auth(text):
        with lock, open(os.path.join(a.dir, "auth.log"), "a") as f:
            f.write(text + "\n")

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode() == a.user
              and auth_data.password.decode() == a.password)
        note_auth("%s %s" % (mechanism, "accepted" if ok else "refused"))
        # Not "handled": the server itself answers a refusal with 535, as a real one does.
        return AuthResult(success=ok, handled=False)

    class Handler:
        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            if a.refuse and address.lower() == a.refuse.lower():
                return "550 mailbox unavailable"
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            if a.delay > 0:
                await asyncio.sleep(a.delay)
            msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
            with lock:
                counter["n"] += 1
                n = counter["n"]
            record = {
                "mail_from": envelope.mail_from,
                "rcpt_tos": envelope.rcpt_tos,
                "subject": str(msg["subject"] or ""),
                "from": str(msg["from"] or ""),
                "to": str(msg["to"] or ""),
                "body": "",
                "attachments": [],
                # The message as it crossed the wire, for the lines' lengths and bytes.
                "raw": envelope.content.decode("latin-1"),
            }
            body = msg.get_body(preferencelist=("plain",))
            if body is not None:
                record["body"] = body.get_content()
            for i, part in enumerate(msg.iter_attachments()):
                name = part.get_filename() or "unnamed"
                path = os.path.join(a.dir, "%03d-%d-%s" % (n, i, os.path.basename(name)))
                with open(path, "wb") as f:
                    f.write(part.get_payload(decode=True) or b"")
                record["attachments"].append(
                    {"filename": name, "content_type": part.get_content_type(), "path": path})
            tmp = os.path.join(a.dir, "%03d.json.tmp" % n)
            with open(tmp, "w") as f:
                json.dump(record, f)
            os.rename(tmp, os.path.join(a.dir, "%03d.json" % n))
            return "250 Message accepted"

    context = None
    if a.mode in ("starttls", "smtps"):
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(a.cert, a.key)
    kwargs = dict(hostname="127.0.0.1", port=port, authenticator=authenticator)
    if a.mode == "starttls":
        kwargs.update(tls_context=context, require_starttls=True, auth_require_tls=True)
    elif a.mode == "smtps":
        kwargs.update(ssl_context=context, auth_require_tls=False)
    else:
        kwargs.update(auth_require_tls=False)
    controller = Controller(Handler(), **kwargs)
    if a.mode == "smtps":
        # The controller's readiness probe speaks plain SMTP; this one speaks TLS first.
        def trigger():
            probe = ssl.create_default_context()
            probe.check_hostname = False
            probe.verify_mode = ssl.CERT_NONE
            with socket.create_connection(("127.0.0.1", port), timeout=5) as raw:
                with probe.wrap_socket(raw) as tls:
                    tls.recv(1024)

        controller._trigger_server = trigger
    controller.start()
    print("READY %d" % port, flush=True)
    stop.wait(a.lifetime)
    controller.stop()


if __name__ == "__main__":
    main()
