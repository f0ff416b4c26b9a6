#!/usr/bin/env python3
"""The HTML report in a real browser.

Converts the fixtures (and a source that cannot be read) with --report and
--html-report, opens the report's pages from the file system in headless
Chromium, driven over the DevTools protocol on a pipe (standard library only),
and checks that the pages raise no script error and fetch nothing from outside,
that the table of programs sorts and filters, and that clicks on either side of
a program page highlight the lines the line map joins. Screenshots of both
pages go to the folder given as the third argument.

Usage: browser_test.py COBRIDGE FIXTURES SCREENSHOT_DIR
Exit status 77 (skipped) when no Chromium is installed.
"""

import base64
import fcntl
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 60.0


class Browser:
    """Headless Chromium with one page, spoken to over --remote-debugging-pipe."""

    def __init__(self, executable, profile):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()

        def give_pipes():
            # Moved out of the way first, so that placing one cannot close the other.
            read_end = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 100)
            write_end = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 100)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        self.process = subprocess.Popen(
            [executable, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--user-data-dir=" + profile, "--remote-debugging-pipe", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=give_pipes, pass_fds=(3, 4))
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
        for domain in ("Page", "Runtime", "Network", "Log"):
            self.call(domain + ".enable")
        self.call("Emulation.setDeviceMetricsOverride", width=1400, height=900, deviceScaleFactor=1, mobile=False)

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise TimeoutError("the browser did not answer")
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=True, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + TIMEOUT
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(method + ": " + json.dumps(reply["error"]))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def wait_for_event(self, method):
        deadline = time.monotonic() + TIMEOUT
        while True:
            for index, event in enumerate(self.events):
                if event["method"] == method:
                    del self.events[: index + 1]
                    return event
            message = self._read_message(deadline)
            if "method" in message:
                self.events.append(message)

    def open(self, url):
        self.events = []
        self.call("Page.navigate", url=url)
        self.wait_for_event("Page.loadEventFired")
        self.value("1")  # lets the events of the load arrive

    def value(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("evaluating " + expression + ": " + json.dumps(result["exceptionDetails"]))
        return result["result"].get("value")

    def click(self, element_expression):
        """A real mouse click in the middle of the element, scrolled into view."""
        x, y = self.value("(function () { var e = " + element_expression + "; e.scrollIntoView({block: 'center'});"
                          " var r = e.getBoundingClientRect(); return [r.left + Math.min(40, r.width / 2),"
                          " r.top + r.height / 2]; })()")
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)
        self.value("1")

    def type_text(self, element_expression, text):
        self.click(element_expression)
        self.call("Input.insertText", text=text)
        self.value("1")

    def problems(self):
        """Script errors, console errors and requests for anything but local files."""
        found = []
        for event in self.events:
            method, params = event["method"], event.get("params", {})
            if method == "Runtime.exceptionThrown":
                found.append("script error: " + json.dumps(params["exceptionDetails"]))
            elif method == "Runtime.consoleAPICalled" and params.get("type") == "error":
                found.append("console error: " + json.dumps(params.get("args")))
            elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
                found.append("log error: " + params["entry"].get("text", ""))
            elif method == "Network.requestWillBeSent":
                url = params["request"]["url"]
                if not url.startswith(("file:", "data:", "about:")):
                    found.append("request to " + url)
        return found

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))


class Checks:
    def __init__(self):
        self.failures = []

    def equal(self, actual, expected, what):
        if actual != expected:
            self.failures.append(f"{what}: expected {expected!r}, got {actual!r}")

    def true(self, condition, what):
        if not condition:
            self.failures.append(what)


ROWS = "Array.prototype.slice.call(document.querySelectorAll('#programs tbody tr'))"
VISIBLE_PATHS = "%s.filter(function (r) { return !r.hidden; }).map(function (r) { return r.cells[0].textContent; })" % ROWS


def check_index(browser, checks, report_json):
    files = report_json["files"]
    checks.equal(browser.value(ROWS + ".length"), len(files), "one row per source")
    checks.equal(browser.value("document.querySelectorAll('.chart svg').length"), 4, "four charts")

    # Sorting: by COBOL lines up, then down, then by name.
    column = browser.value("Array.prototype.map.call(document.querySelectorAll('#programs th'),"
                           " function (h) { return h.textContent; }).indexOf('COBOL lines')")
    header = "document.querySelectorAll('#programs th')[%d]" % column
    numbers = ("Array.prototype.map.call(document.querySelectorAll('#programs tbody tr'),"
               " function (r) { return Number(r.cells[%d].getAttribute('data-v')); })" % column)
    browser.click(header)
    ascending = browser.value(numbers)
    checks.equal(ascending, sorted(ascending), "COBOL lines sorted ascending")
    checks.equal(browser.value(header + ".getAttribute('aria-sort')"), "ascending", "sort shown ascending")
    browser.click(header)
    descending = browser.value(numbers)
    checks.equal(descending, sorted(ascending, reverse=True), "COBOL lines sorted descending")
    checks.true(ascending != descending, "the fixtures differ in length, so the order changed")
    browser.click("document.querySelectorAll('#programs th')[0]")
    paths = browser.value(VISIBLE_PATHS)
    checks.equal(paths, sorted(paths, key=str.lower), "sources sorted by name")

    # Filters: by name, by status, by dialect.
    browser.type_text("document.getElementById('f-name')", "payr")
    checks.equal(browser.value(VISIBLE_PATHS), ["billing/PAYROLL.cbl"], "filtered by name")
    checks.equal(browser.value("document.getElementById('shown').textContent"), "1 of 3 shown", "count shown")
    browser.value("(function () { var b = document.getElementById('f-name'); b.value = '';"
                  " b.dispatchEvent(new Event('input')); })()")
    browser.value("(function () { var s = document.getElementById('f-status'); s.value = 'failed';"
                  " s.dispatchEvent(new Event('change')); })()")
    failed = sorted(f["path"] for f in files if f["status"] == "failed")
    checks.equal(sorted(browser.value(VISIBLE_PATHS)), failed, "filtered by status")
    browser.value("(function () { var s = document.getElementById('f-status'); s.value = '';"
                  " s.dispatchEvent(new Event('change')); })()")
    dialect = next(f["dialect"]["name"] for f in files if f["path"] == "orders/ORDERS.cob")
    browser.value("(function () { var s = document.getElementById('f-dialect'); s.value = %s;"
                  " s.dispatchEvent(new Event('change')); })()" % json.dumps(dialect))
    same_dialect = sorted(f["path"] for f in files if f["dialect"] and f["dialect"]["name"] == dialect)
    checks.equal(sorted(browser.value(VISIBLE_PATHS)), same_dialect, "filtered by dialect")
    browser.value("(function () { var s = document.getElementById('f-dialect'); s.value = '';"
                  " s.dispatchEvent(new Event('change')); })()")
    checks.equal(len(browser.value(VISIBLE_PATHS)), len(files), "every row back")


def java_lines_of(report_entry, cobol_line):
    main = report_entry["classes"][0]
    return sorted(j for first, last, c in main["line_map"] if c == cobol_line for j in range(first, last + 1))


# The lines of a side, in order (they stand in blocks of lines).
COBOL_LINES = "document.querySelectorAll('#cobol span')"
JAVA_LINES = "document.querySelectorAll('pre.java:not([hidden]) span')"
HIGHLIGHTED_JAVA = ("Array.prototype.slice.call(" + JAVA_LINES + ")"
                    ".map(function (e, i) { return e.classList.contains('hl') ? i + 1 : 0; })"
                    ".filter(function (n) { return n; })")
HIGHLIGHTED_COBOL = ("Array.prototype.slice.call(" + COBOL_LINES + ")"
                     ".map(function (e, i) { return e.classList.contains('hl') ? i + 1 : 0; })"
                     ".filter(function (n) { return n; })")


def check_program_page(browser, checks, entry, source_lines):
    # The source is shown as written: its markup-like text is text, not markup.
    checks.equal(browser.value(COBOL_LINES + ".length"), len(source_lines),
                 "one COBOL line per source line")
    checks.equal(browser.value(COBOL_LINES + "[2].textContent"), source_lines[2],
                 "markup in the source shown as text")
    checks.equal(browser.value("document.scripts.length"), 1, "no script from the source")

    display_line = 1 + next(i for i, line in enumerate(source_lines) if 'DISPLAY "BIG' in line)
    expected = java_lines_of(entry, display_line)
    checks.true(expected, "the line map places DISPLAY \"BIG <TOTAL>\"")
    browser.click(COBOL_LINES + "[%d]" % (display_line - 1))
    checks.equal(browser.value(HIGHLIGHTED_JAVA), expected, "a COBOL click highlights its Java lines")
    checks.equal(browser.value(HIGHLIGHTED_COBOL), [display_line], "the clicked COBOL line is highlighted")
    highlighted_text = browser.value("Array.prototype.map.call(document.querySelectorAll('pre.java .hl'),"
                                     " function (e) { return e.textContent; }).join('\\n')")
    checks.true("BIG <TOTAL>" in highlighted_text, "the highlighted Java prints the text: " + highlighted_text)
    checks.true(browser.value("(function () { var e = document.querySelector('pre.java .hl');"
                              " var p = e.closest('pre').getBoundingClientRect(), r = e.getBoundingClientRect();"
                              " return r.top >= p.top && r.bottom <= p.bottom; })()"),
                "the highlighted Java line is scrolled into view")

    add_line = 1 + next(i for i, line in enumerate(source_lines) if "ADD 1 TO WS-TOTAL" in line)
    add_java = java_lines_of(entry, add_line)
    checks.true(add_java, "the line map places ADD")
    browser.click(JAVA_LINES + "[%d]" % (add_java[0] - 1))
    checks.equal(browser.value(HIGHLIGHTED_COBOL), [add_line], "a Java click highlights its COBOL line")
    checks.equal(browser.value(HIGHLIGHTED_JAVA), add_java, "and every Java line made from it")

    unstring_line = 1 + next(i for i, line in enumerate(source_lines) if "UNSTRING" in line)
    checks.true(browser.value(COBOL_LINES + "[%d].classList.contains('k')"
                              % (unstring_line - 1)), "the UNSTRING kept as a comment stands out")
    browser.click("document.getElementById('next-todo')")
    todo = browser.value("(function () { var e = document.querySelector('pre.java:not([hidden]) .t.hl');"
                         " return e ? e.textContent : null; })()")
    checks.true(todo is not None and "// TODO:" in todo, "Next TODO highlights a TODO line: %r" % todo)
    browser.click("document.getElementById('next-kept')")
    checks.equal(browser.value(HIGHLIGHTED_COBOL), [unstring_line], "Next kept as comment steps to UNSTRING")


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    cobridge, fixtures, screenshots = sys.argv[1:]
    executable = shutil.which("chromium") or shutil.which("chromium-browser")
    if not executable:
        print("chromium is not installed: skipped")
        return 77
    os.makedirs(screenshots, exist_ok=True)
    work = tempfile.mkdtemp(prefix="cobridge-html-")
    browser = None
    try:
        source = os.path.join(work, "in")
        shutil.copytree(fixtures, source)
        os.symlink(os.path.join(work, "gone.cbl"), os.path.join(source, "GONE.cbl"))
        report = os.path.join(work, "report")
        run = subprocess.run([cobridge, "-i", source, "-o", os.path.join(work, "out"), "-j", "1",
                              "--report", os.path.join(work, "report.json"), "--html-report", report],
                             capture_output=True, text=True)
        if run.returncode != 1:  # the unreadable source fails
            print("cobridge ended with", run.returncode, run.stdout, run.stderr)
            return 1
        with open(os.path.join(work, "report.json"), encoding="utf-8") as f:
            report_json = json.load(f)

        browser = Browser(executable, os.path.join(work, "profile"))
        checks = Checks()
        browser.open("file://" + os.path.join(report, "index.html"))
        check_index(browser, checks, report_json)
        browser.screenshot(os.path.join(screenshots, "html-report-index.png"))
        for problem in browser.problems():
            checks.failures.append("index.html: " + problem)

        page = browser.value("document.querySelector('#programs a[href*=\"PAYROLL\"]').getAttribute('href')")
        browser.open("file://" + os.path.join(report, page))
        entry = next(f for f in report_json["files"] if f["path"] == "billing/PAYROLL.cbl")
        with open(os.path.join(fixtures, "billing", "PAYROLL.cbl"), encoding="utf-8") as f:
            source_lines = f.read().splitlines()
        check_program_page(browser, checks, entry, source_lines)
        browser.click(COBOL_LINES + "[12]")  # the shot shows a selection
        browser.screenshot(os.path.join(screenshots, "html-report-program.png"))
        for problem in browser.problems():
            checks.failures.append(page + ": " + problem)

        for failure in checks.failures:
            print("FAILED:", failure)
        print("screenshots in", screenshots)
        return 1 if checks.failures else 0
    finally:
        if browser:
            browser.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
