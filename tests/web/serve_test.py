#!/usr/bin/env python3
"""The local web server answers every request with a status, bad ones included."""
import functools
import http.client
import http.server
import importlib.util
import os
import tempfile
import threading
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
spec = importlib.util.spec_from_file_location("serve", os.path.join(ROOT, "web", "serve.py"))
serve = importlib.util.module_from_spec(spec)
spec.loader.exec_module(serve)


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.TemporaryDirectory()
        with open(os.path.join(cls.site.name, "index.html"), "w") as f:
            f.write("<p>game</p>")
        handler = functools.partial(serve.Handler, directory=cls.site.name)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        cls.server.verbose = False
        cls.thread = threading.Thread(target=cls.server.serve_forever, daemon=True)
        cls.thread.start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.site.cleanup()

    def status(self, path):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1])
        connection.request("GET", path)
        status = connection.getresponse().status
        connection.close()
        return status

    def test_bad_paths_get_a_status(self):
        for path, expected in [
            ("/index.html", 200),
            ("/index.html%00.js", 400),
            ("/%00", 400),
            ("/../../etc/passwd", 404),
            ("/%2e%2e/%2e%2e/etc/passwd", 404),
        ]:
            with self.subTest(path=path):
                self.assertEqual(self.status(path), expected)


if __name__ == "__main__":
    unittest.main()
