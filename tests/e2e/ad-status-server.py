"""A local HTTPS stand-in for the makers' ad-status service.

The first part of the request's path picks the reply, so one server can play every case; each request's case is
appended to a file so a test can count the attempts.
usage: ad-status-server.py CERT KEY PORT_FILE REQUESTS_FILE
"""
import http.server
import os
import ssl
import sys
import threading
import time

cert, key, port_file, requests_file = sys.argv[1:5]
lock = threading.Lock()

REPLIES = {
    "true": (200, b'{"Ad_Status":true}'),
    "false": (200, b'{"Ad_Status":false}'),
    "error": (500, b'{"Ad_Status":true}'),
    "text": (200, b'{"Ad_Status":"true"}'),
    "invalid": (200, b'{"Ad_Status":'),
    "big": (200, b'{"Ad_Status":true,"pad":"' + b"x" * (10 * 1024 * 1024) + b'"}'),
}


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        case = self.path.strip("/").split("/")[0]
        with lock, open(requests_file, "a") as counted:
            counted.write(case + "\n")
        if case not in REPLIES:
            # Accepts, reads the request and never answers.
            time.sleep(3600)
            return
        status, body = REPLIES[case]
        try:
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        except OSError:
            pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
with open(port_file + ".part", "w") as port:
    port.write(str(server.server_address[1]))
os.rename(port_file + ".part", port_file)
server.serve_forever()
