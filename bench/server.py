#!/usr/bin/env python3
"""Times zorad-server's ordinary requests on loopback, alone and beside stalled connections.

    bench/server.py [--stalled N] [--requests N] [--seconds S] [build/release/bin/zorad-server]

It starts the server on a free loopback port with a database in a temporary folder, and sends ordinary requests one
after another, each on a new connection as the game's client does: the server time, a player search and a top list.
It reports their p50, p99 and slowest answer with no other client, and then again while N stalled connections are held
open (50 unless told otherwise), of four kinds in turn:

- idle: connects and never sends a byte;
- header: sends its request line and headers one byte a second;
- body: sends whole headers of a 12 KB upload, then its body one byte a second;
- unread: sends a whole request for a top list (64 KB) and never reads the reply, with a receive buffer of 1 KB.

A stalled connection that the server closes is opened again at once, so the pressure holds for the whole run. For each
kind it reports how many the server closed and after how long, and it samples the server's threads and resident
memory. The stalled connections are held by a process of their own. Everything stays on 127.0.0.1."""

import argparse
import http.client
import multiprocessing
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

KINDS = ("idle", "header", "body", "unread")
TRICKLE_SECONDS = 1.0


def start_server(program, folder):
    env = dict(os.environ, ZORAD_SALT="bench-salt")
    server = subprocess.Popen([program, "--db", os.path.join(folder, "server.db"), "--listen", "127.0.0.1:0"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
    url = urllib.parse.urlparse(server.stdout.readline().strip())
    if not url.port:
        server.kill()
        sys.exit("the server did not start")
    return server, url.port


def ordinary(port, index, limit):
    """One request of the game's kind; the seconds until its whole reply was read."""
    requests = [
        ("GET", "/zorad/serverTime.jsp", None),
        ("POST", "/zorad/searchUser.jsp", "UserID=200001"),
        ("GET", "/zorad/TopList.jsp?uid=1&UserName=200001&Index=0", None),
    ]
    method, path, body = requests[index % len(requests)]
    began = time.perf_counter()
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=limit)
    try:
        headers = {"Content-Type": "application/x-www-form-urlencoded"} if body else {}
        connection.request(method, path, body=body, headers=headers)
        reply = connection.getresponse()
        reply.read()
        if reply.status != 200:
            return None
    except OSError:
        return None
    finally:
        connection.close()
    return time.perf_counter() - began


def measure(port, count, limit=60.0):
    times, lost = [], 0
    for index in range(count):
        seconds = ordinary(port, index, limit)
        if seconds is None:
            lost += 1
        else:
            times.append(seconds)
    return times, lost


class Staller(threading.Thread):
    """Holds one stalled connection of its kind open, opening it again whenever the server closes it."""

    def __init__(self, port, kind, stop):
        super().__init__(daemon=True)
        self.port, self.kind, self.stop = port, kind, stop
        self.lifetimes = []  # Seconds from connecting until the server closed the connection.

    def run(self):
        while not self.stop.is_set():
            began = time.monotonic()
            try:
                with self.connect() as held:
                    self.hold(held)
            except OSError:
                pass
            if not self.stop.is_set():
                self.lifetimes.append(time.monotonic() - began)

    def connect(self):
        held = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        if self.kind == "unread":
            held.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 1024)
        held.connect(("127.0.0.1", self.port))
        return held

    def trickle(self, held, data):
        for byte in data:
            if self.stop.wait(TRICKLE_SECONDS):
                return
            held.send(bytes([byte]))
            if self.closed(held):
                return

    @staticmethod
    def closed(held):
        """Whether the server has closed its side: the end of the stream, a reset, or a shutdown that waits behind
        a reply left unread."""
        try:
            state = held.getsockopt(socket.IPPROTO_TCP, socket.TCP_INFO, 1)[0]
            if state in (7, 8):  # CLOSE, CLOSE_WAIT
                return True
            held.setblocking(False)
            return held.recv(1, socket.MSG_PEEK) == b""
        except BlockingIOError:
            return False
        except OSError:
            return True
        finally:
            held.setblocking(True)

    def hold(self, held):
        if self.kind == "idle":
            while not self.stop.wait(0.05) and not self.closed(held):
                pass
        elif self.kind == "header":
            self.trickle(held, b"POST /zorad/searchUser.jsp HTTP/1.1\r\nHost: 127.0.0.1\r\n" + b"X-Pad: " + b"a" * 4000)
        elif self.kind == "body":
            held.sendall(b"POST /zorad/updateInfoEncoderEX.jsp HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                         b"Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 12000\r\n\r\n")
            self.trickle(held, b"E" * 12000)
        else:
            held.sendall(b"GET /zorad/TopList.jsp?uid=1&UserName=200001&Index=0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
            while not self.stop.wait(0.05) and not self.closed(held):
                pass


class Watcher(threading.Thread):
    """Samples the server's threads and resident memory from /proc."""

    def __init__(self, pid):
        super().__init__(daemon=True)
        self.pid, self.stop = pid, threading.Event()
        self.threads = self.resident = 0

    def sample(self):
        try:
            with open(f"/proc/{self.pid}/status") as status:
                for line in status:
                    name, _, value = line.partition(":")
                    if name == "Threads":
                        self.threads = max(self.threads, int(value))
                    elif name == "VmRSS":
                        self.resident = max(self.resident, int(value.split()[0]))
        except OSError:
            pass

    def run(self):
        while not self.stop.wait(0.2):
            self.sample()


def hold_stalled(port, count, ready, stop, results):
    """Holds `count` stalled connections until `stop`, then sends what each kind saw."""
    stopping = threading.Event()
    stallers = [Staller(port, KINDS[index % len(KINDS)], stopping) for index in range(count)]
    for staller in stallers:
        staller.start()
    ready.set()
    stop.wait()
    stopping.set()
    for staller in stallers:
        staller.join(5)
    results.send({kind: (sum(1 for staller in stallers if staller.kind == kind),
                         [seconds for staller in stallers if staller.kind == kind for seconds in staller.lifetimes])
                  for kind in KINDS})


def percentile(times, share):
    ordered = sorted(times)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def report(label, times, lost, seconds):
    if not times:
        print(f"{label:<28} no request answered, {lost} lost")
        return
    print(f"{label:<28} {len(times):>5} answered in {seconds:5.1f} s, {lost} lost; "
          f"p50 {percentile(times, 0.5) * 1000:7.2f} ms, p99 {percentile(times, 0.99) * 1000:8.2f} ms, "
          f"slowest {max(times) * 1000:8.2f} ms")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", nargs="?", default="build/release/bin/zorad-server")
    parser.add_argument("--stalled", type=int, default=50)
    parser.add_argument("--requests", type=int, default=600)
    parser.add_argument("--limit", type=float, default=60.0,
                        help="seconds for an ordinary request before it counts as lost")
    parser.add_argument("--seconds", type=float, default=30.0,
                        help="how long the stalled connections are held before the timed requests start")
    arguments = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="zorad-bench-")
    server, port = start_server(arguments.program, folder)
    try:
        measure(port, 20)  # The database opens, and the caches fill.
        began = time.perf_counter()
        times, lost = measure(port, arguments.requests, arguments.limit)
        report("no stalled connections", times, lost, time.perf_counter() - began)

        watcher = Watcher(server.pid)
        watcher.sample()
        print(f"  the server: {watcher.threads} threads, {watcher.resident / 1024:.1f} MiB resident")
        watcher.threads = watcher.resident = 0
        watcher.start()
        # The stalled connections live in a process of their own, so that their threads do not slow the timing.
        ready, stop = multiprocessing.Event(), multiprocessing.Event()
        results, sender = multiprocessing.Pipe(duplex=False)
        holder = multiprocessing.Process(target=hold_stalled, args=(port, arguments.stalled, ready, stop, sender))
        holder.start()
        ready.wait()
        time.sleep(arguments.seconds)
        began = time.perf_counter()
        times, lost = measure(port, arguments.requests, arguments.limit)
        report(f"{arguments.stalled} stalled connections", times, lost, time.perf_counter() - began)
        stop.set()
        watcher.stop.set()
        print(f"  the server: at most {watcher.threads} threads, {watcher.resident / 1024:.1f} MiB resident")
        for kind, (held, lifetimes) in results.recv().items():
            if lifetimes:
                print(f"  {kind:<7} {held:>3} held; the server closed {len(lifetimes):>5} after "
                      f"{min(lifetimes):5.2f} to {max(lifetimes):5.2f} s (median {statistics.median(lifetimes):5.2f})")
            elif kind == "unread":
                print(f"  {kind:<7} {held:>3} held; the replies went unread into the kernel's buffers, "
                      "so the client saw no close")
            else:
                print(f"  {kind:<7} {held:>3} held; the server closed none")
        holder.join()
    finally:
        server.terminate()
        server.wait(30)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
