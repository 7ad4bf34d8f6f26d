"""A mail server on the loopback for the tests: servidor_smtp.py MODE CERT KEY OUT.

MODE is tls (TLS from the first byte), starttls, or silent (accepts and never speaks). Every message received
is written to OUT as JSON, already taken apart. The port is printed on the first line of output.
"""
import asyncio
import base64
import email
import email.policy
import json
import logging
import os
import socket
import ssl
import sys
import time
import warnings

mode, cert, key, out = sys.argv[1:5]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


port = free_port()

if mode == "silent":
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen()
    print(port, flush=True)
    held = []
    end = time.time() + 60
    listener.settimeout(1)
    while time.time() < end:
        try:
            held.append(listener.accept())
        except socket.timeout:
            pass
    sys.exit(0)

warnings.simplefilter("ignore")
logging.disable(logging.WARNING)
from aiosmtpd.controller import Controller  # noqa: E402
from aiosmtpd.smtp import AuthResult, LoginPassword  # noqa: E402


class Handler:
    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content or envelope.content
        parsed = email.message_from_bytes(raw, policy=email.policy.default)
        files = []
        body = ""
        for part in parsed.walk():
            if part.is_multipart():
                continue
            if part.get_content_disposition() == "attachment":
                files.append({"name": part.get_filename(),
                              "data": base64.b64encode(part.get_payload(decode=True)).decode()})
            elif part.get_content_type() == "text/plain":
                body = part.get_content()
        report = {
            "subject": str(parsed["subject"]),
            "from": str(parsed["from"]),
            "to": str(parsed["to"] or ""),
            "cc": str(parsed["cc"] or ""),
            "headers": list(parsed.keys()),
            "rcpt": envelope.rcpt_tos,
            "body": body,
            "files": files,
            "login": session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else "",
        }
        with open(out + ".tmp", "w", encoding="utf-8") as f:
            json.dump(report, f, ensure_ascii=False)
        os.replace(out + ".tmp", out)
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword) and auth_data.login == b"usuario" and \
            auth_data.password == "clave €".encode():
        return AuthResult(success=True, auth_data=auth_data)
    return AuthResult(success=False, handled=False)


context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert, key)
# No message without a login; over TLS from the first byte the server must be told the line is already safe.
options = dict(hostname="127.0.0.1", port=port, authenticator=authenticator, auth_required=True)
if mode == "tls":
    controller = Controller(Handler(), ssl_context=context, auth_require_tls=False, **options)
else:
    controller = Controller(Handler(), tls_context=context, require_starttls=True, **options)
controller.start()
print(port, flush=True)
try:
    sys.stdin.read()
    time.sleep(60)
finally:
    controller.stop()
