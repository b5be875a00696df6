#!/usr/bin/env python3
"""A mail server on loopback for the mail tests and benchmark (aiosmtpd).

With --implicit-tls it speaks TLS from the first byte (as on port 465, given with --port). Prints
"PORT <number>" once it listens, then serves until its standard input closes or it is terminated.
Every message it accepts is written to the output folder as msg-<n>.eml (as received) and msg-<n>.json
(parsed by Python's email package: headers, the text body and each attachment in base64). events.jsonl
records the STARTTLS and AUTH commands it saw, and whether the connection was encrypted at the time.
A recipient whose address starts with "nobody@" is refused with 550.
"""

import argparse
import asyncio
import base64
import email
import email.policy
import json
import logging
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def encrypted(server, session):
    """Whether the session runs over TLS, by STARTTLS or from the start."""
    return session.ssl is not None or server.transport.get_extra_info("sslcontext") is not None


class Recorder:
    def __init__(self, folder, parse):
        self.folder = folder
        self.parse = parse
        self.count = 0

    def event(self, **fields):
        with open(os.path.join(self.folder, "events.jsonl"), "a", encoding="utf-8") as log:
            log.write(json.dumps(fields) + "\n")

    def handle_STARTTLS(self, server, session, envelope):
        self.event(event="starttls")
        return True

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("nobody@"):
            return "550 5.1.1 No such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        raw = envelope.original_content or envelope.content
        base = os.path.join(self.folder, "msg-%d" % self.count)
        with open(base + ".eml", "wb") as out:
            out.write(raw)
        if not self.parse:
            return "250 Message accepted"
        message = email.message_from_bytes(raw, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        summary = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "tls": encrypted(server, session),
            "authenticated": bool(session.authenticated),
            "headers": [[name, str(value)] for name, value in message.items()],
            "defects": [repr(d) for d in message.defects],
            "body": body.get_content().replace("\r\n", "\n") if body is not None else None,
            "attachments": [
                {
                    "filename": part.get_filename(),
                    "content_type": part.get_content_type(),
                    "data": base64.b64encode(part.get_content()).decode("ascii"),
                }
                for part in message.iter_attachments()
            ],
        }
        with open(base + ".json", "w", encoding="utf-8") as out:
            json.dump(summary, out)
        return "250 Message accepted"


def main():
    # Sessions that a test breaks off on purpose (an untrusted certificate) are no news.
    logging.getLogger("mail.log").addHandler(logging.NullHandler())
    logging.getLogger("mail.log").propagate = False
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--implicit-tls", action="store_true")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--raw-only", action="store_true", help="keep only the .eml files (for benchmarks)")
    args = parser.parse_args()

    recorder = Recorder(args.out, not args.raw_only)
    tls_context = None
    if args.cert:
        tls_context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls_context.load_cert_chain(args.cert, args.key)

    def authenticator(server, session, envelope, mechanism, auth_data):
        recorder.event(event="auth", mechanism=mechanism, tls=encrypted(server, session),
                       login=auth_data.login.decode("utf-8", "replace"))
        return AuthResult(success=True)

    def factory():
        # Without TLS the plain server still offers AUTH, so that a client that would log in over a clear
        # connection is caught doing it.
        starttls = None if args.implicit_tls else tls_context
        return SMTP(recorder, hostname="loopback.test", tls_context=starttls,
                    auth_require_tls=starttls is not None, authenticator=authenticator,
                    data_size_limit=64 * 1024 * 1024)

    async def serve():
        loop = asyncio.get_running_loop()
        try:
            server = await loop.create_server(factory, "127.0.0.1", args.port,
                                              ssl=tls_context if args.implicit_tls else None)
        except OSError as error:
            print("NOPORT %s" % error, flush=True)
            return
        print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
        # Serve until the test closes our standard input.
        await loop.run_in_executor(None, sys.stdin.read)
        server.close()

    asyncio.run(serve())


if __name__ == "__main__":
    main()
