#!/usr/bin/env python3
"""End-to-end tests of scripts/equivalence.py: real cobc and javac runs, with a stand-in converter
that writes the Java each COBOL fixture carries in its `*>JAVA ` comment lines."""

import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[3]
HARNESS = REPO / "scripts" / "equivalence.py"

CONVERTER = textwrap.dedent('''\
    #!/usr/bin/env python3
    # Stand-in for cobridge --runnable: the Java is in the source's "*>JAVA " lines.
    import pathlib, re, sys
    args = sys.argv[1:]
    if "--help" in args:
        print("  --runnable    runnable Java" if "{runnable}" == "yes" else "  -i INPUT")
        sys.exit(0)
    out = pathlib.Path(args[args.index("-o") + 1]) / "com" / "migrated"
    out.mkdir(parents=True)
    for source in pathlib.Path(args[args.index("-i") + 1]).iterdir():
        java = [line.split("*>JAVA ", 1)[1] for line in source.read_text().splitlines() if "*>JAVA " in line]
        name = re.search(r"class (\\w+)", "\\n".join(java)).group(1)
        (out / (name + ".java")).write_text("package com.migrated;\\n" + "\\n".join(java) + "\\n")
    ''')


def cobol(body: str, java: str) -> str:
    """A free-format program: its PROCEDURE DIVISION body, and the Java the stand-in writes."""
    java_lines = "".join(f"*>JAVA {line}\n" for line in textwrap.dedent(java).strip().splitlines())
    return "       >>SOURCE FORMAT FREE\n" + java_lines + textwrap.dedent(body)


HELLO_JAVA = '''
    public final class Prog { public static void main(String[] a) {
      System.out.print("HELLO\\n"); } }
    '''
HELLO = "identification division.\nprogram-id. prog.\nprocedure division.\n    display 'HELLO'.\n    stop run.\n"

FILE_BODY = '''\
identification division.
program-id. prog.
environment division.
input-output section.
file-control.
    select out-file assign to "OUT.TXT" organization line sequential.
data division.
file section.
fd out-file.
01 out-rec pic x(5).
procedure division.
    open output out-file
    move "AAA" to out-rec
    write out-rec
    close out-file
    stop run.
'''

ECHO_BODY = '''\
identification division.
program-id. prog.
data division.
working-storage section.
01 line-in pic x(10).
01 greeting pic x(10).
procedure division.
    accept line-in
    accept greeting from environment "GREETING"
    display line-in "|" greeting "|"
    stop run.
'''


class Harness(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = [tool for tool in ("cobc", "javac", "java") if shutil.which(tool) is None]
        if missing:
            raise unittest.SkipTest("needs " + ", ".join(missing))

    def setUp(self):
        self.work = Path(tempfile.mkdtemp(prefix="harness-test-"))
        self.addCleanup(shutil.rmtree, self.work, True)
        self.converter = self.make_converter("yes")

    def make_converter(self, runnable: str) -> Path:
        path = self.work / f"converter-{runnable}"
        path.write_text(CONVERTER.replace("{runnable}", runnable))
        path.chmod(0o755)
        return path

    def program(self, name: str, source: str, manifest: str = "", files=None) -> None:
        folder = self.work / "programs" / name
        folder.mkdir(parents=True)
        (folder / "prog.cbl").write_text(source)
        if manifest:
            (folder / "manifest").write_text(textwrap.dedent(manifest))
        for file_name, text in (files or {}).items():
            (folder / file_name).write_text(text)

    def run_harness(self, *extra, converter=None, folder=None):
        command = [sys.executable, str(HARNESS), "--cobridge", str(converter or self.converter), "-j", "2",
                   *extra, str(folder or self.work / "programs")]
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=600)
        return done.returncode, done.stdout

    def test_outcome_per_program(self):
        cases = [
            # name, COBOL, Java, manifest, expected line
            ("same", HELLO, HELLO_JAVA, "", "same: same"),
            ("other-text", HELLO, HELLO_JAVA.replace("HELLO", "HELL0"), "",
             "other-text: different: stdout line 1: cobol 'HELLO' java 'HELL0'"),
            ("exit-status", HELLO, HELLO_JAVA.replace('"); } }', '"); System.exit(3); } }'), "",
             "exit-status: different: exit status: cobol 0, java 3"),
            ("output-file", FILE_BODY,
             '''public final class Prog { public static void main(String[] a) throws Exception {
                  java.nio.file.Files.write(java.nio.file.Path.of("OUT.TXT"), "AAB\\n".getBytes()); } }''',
             "", "output-file: different: OUT.TXT line 1: cobol 'AAA' java 'AAB'"),
            ("missing-output", FILE_BODY, "public final class Prog { public static void main(String[] a) {} }", "",
             "missing-output: different: OUT.TXT: not written by java"),
            ("java-error", HELLO, "public final class Prog { int x = ; }", "",
             "java-error: javac failed: "),
            ("cobol-error", "identification division.\nprogram-id. prog.\nprocedure division.\n    dsplay 'X'.\n",
             HELLO_JAVA, "", "cobol-error: cobc failed: "),
            ("throws", HELLO, '''public final class Prog { public static void main(String[] a) {
                  System.out.print("HELLO\\n"); throw new IllegalStateException("broken"); } }''', "",
             "throws: runtime exception: java.lang.IllegalStateException: broken"),
            ("skipped", HELLO, HELLO_JAVA, "skip: needs a terminal\n", "skipped: skipped: needs a terminal"),
            ("stdin-and-env", ECHO_BODY,
             '''public final class Prog { public static void main(String[] a) throws Exception {
                  String in = new java.io.BufferedReader(new java.io.InputStreamReader(System.in)).readLine();
                  System.out.print(String.format("%-10s|%-10s|%n", in, System.getenv("GREETING"))); } }''',
             "stdin: input.txt\nenv: GREETING=hi\n", "stdin-and-env: same"),
        ]
        for name, source, java, manifest, _ in cases:
            self.program(name, cobol(source, java), manifest, {"input.txt": "typed\n"})
        status, output = self.run_harness()
        lines = output.splitlines()
        for name, _, _, _, expected in cases:
            line = next((l for l in lines if l.startswith(name + ":")), "(no line)")
            self.assertTrue(line.startswith(expected), f"{line!r} should start with {expected!r}")
        self.assertIn("total: 10 programs: 2 same, 4 different, 1 runtime exception, 1 javac failed, "
                      "1 cobc failed, 1 skipped (22 % same)", output)
        self.assertEqual(0, status, output)
        status, _ = self.run_harness("--require-all")
        self.assertEqual(1, status)

    def test_all_same_passes_require_all(self):
        self.program("a", cobol(HELLO, HELLO_JAVA))
        self.program("b", cobol(HELLO, HELLO_JAVA), "skip: not here\n")
        status, output = self.run_harness("--require-all")
        self.assertEqual(0, status, output)
        self.assertIn("total: 2 programs: 1 same, 1 skipped (100 % same)", output)

    def test_converter_without_runnable_form(self):
        self.program("a", cobol(HELLO, HELLO_JAVA))
        plain = self.make_converter("no")
        status, output = self.run_harness(converter=plain)
        self.assertEqual(2, status)
        self.assertIn("has no --runnable option", output)
        status, _ = self.run_harness("--skip-missing-tools", converter=plain)
        self.assertEqual(77, status)

    def test_folder_of_several_sources_and_manifests_kept_apart(self):
        folder = self.work / "tree" / "several"
        folder.mkdir(parents=True)
        (folder / "ONE.cbl").write_text(cobol(HELLO, HELLO_JAVA))
        (folder / "TWO.cob").write_text(cobol(ECHO_BODY, HELLO_JAVA))
        overlay = self.work / "manifests" / "tree" / "several"
        overlay.mkdir(parents=True)
        (overlay / "TWO.manifest").write_text("skip: kept apart\n")
        status, output = self.run_harness("--manifests", str(self.work / "manifests"), folder=self.work / "tree")
        self.assertIn("several/ONE.cbl: same", output)
        self.assertIn("several/TWO.cob: skipped: kept apart", output)

    def test_called_programs_built_with_the_main_one(self):
        main = cobol("identification division.\nprogram-id. paymain.\nprocedure division.\n"
                     "    call 'abacus'\n    stop run.\n",
                     "public final class Paymain { public static void main(String[] a) { System.out.print(\"A\\n\"); } }")
        called = cobol("identification division.\nprogram-id. abacus.\nprocedure division.\n"
                       "    display 'A'\n    goback.\n",
                       "public final class Abacus { public static void main(String[] a) { System.out.print(\"B\\n\"); } }")
        folder = self.work / "programs" / "run-unit"
        folder.mkdir(parents=True)
        (folder / "PAYMAIN.cbl").write_text(main)
        (folder / "ABACUS.cbl").write_text(called)
        (folder / "manifest").write_text("source: PAYMAIN.cbl\nwith: ABACUS.cbl\n")
        status, output = self.run_harness()
        self.assertIn("run-unit: same", output)

    def test_recorded_reference_with_verdicts(self):
        root = self.work / "recorded"
        folder = root / "programs" / "NC000A"
        folder.mkdir(parents=True)
        report = (" FEATURE              PASS  PARAGRAPH-NAME\n"
                  " MOVE                 PASS  MOVE-TEST-1\n"
                  " ADD                  PASS  ADD-TEST-1\n")
        (root / "manifest.tsv").write_text("program\tkind\tsource\tcobc_flags\tenv\toutputs\n"
                                           "NC000A\tnist\tNC000A.CBL\t-x\t-\tREPORT\n")
        failing = report.replace("ADD                  PASS", "ADD                  FAIL*").replace("\n", "\\n")
        java = ('public final class Prog { public static void main(String[] a) throws Exception {\n'
                '  java.nio.file.Files.write(java.nio.file.Path.of("REPORT"), "' + failing + '".getBytes()); } }')
        (folder / "NC000A.CBL").write_text(cobol(HELLO, java))
        (folder / "expected.stdout").write_text("")
        (folder / "expected.exit").write_text("0\n")
        (folder / "expected.out.REPORT").write_text(report)
        status, output = self.run_harness(folder=root)
        self.assertIn("NC000A: different: test 'ADD ADD-TEST-1': cobol PASS, java FAIL", output)


if __name__ == "__main__":
    unittest.main(verbosity=2)
