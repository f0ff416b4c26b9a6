#!/usr/bin/env python3
"""Proves that the runnable Java of COBOL programs behaves as the COBOL does.

For every program under the folders given, the COBOL is built with `cobc -x` and run; the same
program is converted with `cobridge --runnable`, compiled with javac and run with java. Both runs
start in an empty folder with the same standard input, environment and input files; their standard
output, exit status and output files are compared byte for byte. One line per program tells the
outcome, a last line the totals.

A program is a folder holding one COBOL source (or, in a folder of several sources without a
manifest, each source on its own), with an optional `manifest` file of `key: value` lines:

    source: PAYROLL.cbl           # which source, when the folder has several
    with: TAXCALC.cbl RATES.cbl   # programs it CALLs, built and converted with it
    stdin: input.txt              # standard input (default: nothing)
    env: DD_INFILE=in.dat COB_SWITCH_1=ON
    cobc: -std=ibm                # extra cobc flags (-x is always given)
    inputs: in.dat rates.dat      # copied into the run folder before each run
    outputs: OUT.DAT REPORT.TXT   # files compared after the runs (default: every file the COBOL run wrote)
    timeout: 60                   # seconds per run
    skip: why the program cannot be run here

In a folder of several sources, `NAME.manifest` is the manifest of source NAME.*. A folder with a
`manifest.tsv` (program, kind, source, cobc_flags, env, outputs) and `programs/NAME/expected.*`
files holds recorded reference behaviour: those programs are not run with cobc.

Only the Python standard library is used.
"""

import argparse
import concurrent.futures
import hashlib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path
from typing import Dict, List, Optional, Tuple

SOURCE_SUFFIXES = (".cbl", ".cob", ".cobol")
RUN_PATH = "/usr/local/bin:/usr/bin:/bin"
SKIPPED = 77
NO_RUNNABLE = ("{binary} has no --runnable option: build cobridge with the runnable form "
               "(or give --cobridge PATH of one that has it)")
# Berkeley DB's magic numbers (btree, hash) at byte 12: cobc's indexed files, whose layout a
# converted program need not reproduce.
BERKELEY_MAGICS = (b"\x62\x31\x05\x00", b"\x00\x05\x31\x62", b"\x61\x15\x06\x00", b"\x00\x06\x15\x61")


@dataclass
class Program:
    name: str
    folder: Path
    source: Path
    # Other sources of the same run unit (called programs): built and converted with it.
    companions: List[Path] = field(default_factory=list)
    stdin: Optional[Path] = None
    env: Dict[str, str] = field(default_factory=dict)
    cobc_flags: List[str] = field(default_factory=list)
    inputs: List[Path] = field(default_factory=list)
    outputs: Optional[List[str]] = None
    timeout: float = 60.0
    skip: str = ""
    # Recorded reference behaviour (the shared layout), instead of running cobc.
    reference: Optional[Path] = None
    nist: bool = False


@dataclass
class Run:
    stdout: bytes
    stderr: bytes
    exit: Optional[int]  # None: timed out
    files: Dict[str, bytes]


@dataclass
class Outcome:
    name: str
    kind: str  # same, different, cobc failed, javac failed, runtime exception, not converted, skipped
    detail: str = ""

    def line(self) -> str:
        return f"{self.name}: {self.kind}" + (f": {self.detail}" if self.detail else "")


# ---- finding programs ----------------------------------------------------------------------------


def is_source(path: Path) -> bool:
    return path.is_file() and path.suffix.lower() in SOURCE_SUFFIXES


def read_manifest(path: Path) -> Dict[str, str]:
    entries: Dict[str, str] = {}
    for raw in path.read_text(encoding="utf-8").splitlines():
        line = raw.split("#", 1)[0].strip() if not raw.lstrip().startswith("skip:") else raw.strip()
        if not line:
            continue
        key, sep, value = line.partition(":")
        if not sep:
            raise ValueError(f"{path}: line without 'key: value': {raw}")
        entries[key.strip().lower()] = value.strip()
    return entries


def parse_env(text: str) -> Dict[str, str]:
    env = {}
    for word in shlex.split(text):
        if word == "-":
            continue
        key, sep, value = word.partition("=")
        if sep:
            env[key] = value
    return env


def program_from_manifest(folder: Path, source: Path, name: str, manifest: Dict[str, str],
                          base: Optional[Path] = None) -> Program:
    """`base` is the manifest's own folder: stdin and inputs are named relative to it."""
    base = base or folder
    program = Program(name=name, folder=folder, source=source)
    if "stdin" in manifest:
        program.stdin = base / manifest["stdin"]
    program.env = parse_env(manifest.get("env", ""))
    program.cobc_flags = shlex.split(manifest.get("cobc", ""))
    program.inputs = [base / word for word in shlex.split(manifest.get("inputs", ""))]
    program.companions = [folder / word for word in shlex.split(manifest.get("with", ""))]
    if "outputs" in manifest:
        program.outputs = shlex.split(manifest["outputs"])
    if "timeout" in manifest:
        program.timeout = float(manifest["timeout"])
    program.skip = manifest.get("skip", "")
    return program


def programs_of_table(root: Path) -> List[Program]:
    """The shared layout: manifest.tsv and recorded expected.* files."""
    programs = []
    lines = (root / "manifest.tsv").read_text(encoding="utf-8").splitlines()
    header = lines[0].split("\t")
    for line in lines[1:]:
        if not line.strip():
            continue
        row = dict(zip(header, line.split("\t")))
        folder = root / "programs" / row["program"]
        flags = [f for f in shlex.split(row.get("cobc_flags", "")) if f != "-x"]
        outputs = row.get("outputs", "-")
        programs.append(Program(
            name=row["program"], folder=folder, source=folder / row["source"],
            env=parse_env(row.get("env", "-")), cobc_flags=flags,
            outputs=[] if outputs == "-" else outputs.split(), reference=folder,
            nist=row.get("kind") == "nist" or (folder / "expected.verdicts.tsv").exists()))
    return programs


def manifest_file(folder: Path, overlay: Optional[Path], name: str) -> Optional[Path]:
    """The program's manifest: in its own folder, else in the overlay folder that mirrors it."""
    for place in (folder, overlay):
        if place is not None and (place / name).is_file():
            return place / name
    return None


def programs_of_folder(folder: Path, root: Path, overlay: Optional[Path] = None) -> List[Program]:
    sources = sorted(p for p in folder.iterdir() if is_source(p))
    manifest_path = manifest_file(folder, overlay, "manifest")
    label = str(folder.relative_to(root)) if folder != root else folder.name
    if manifest_path is not None:
        manifest = read_manifest(manifest_path)
        if "source" in manifest:
            source = folder / manifest["source"]
        elif len(sources) == 1:
            source = sources[0]
        else:
            raise ValueError(f"{manifest_path}: the folder has {len(sources)} sources; name one with 'source:'")
        return [program_from_manifest(folder, source, label, manifest, manifest_path.parent)]
    if len(sources) == 1:
        return [Program(name=label, folder=folder, source=sources[0])]
    programs = []
    for source in sources:
        own = manifest_file(folder, overlay, source.stem + ".manifest")
        manifest = read_manifest(own) if own else {}
        programs.append(program_from_manifest(folder, source, f"{label}/{source.name}", manifest,
                                              own.parent if own else None))
    return programs


def find_programs(root: Path, manifests: Optional[Path] = None) -> List[Program]:
    """Every program under root; `manifests/<root's name>/...` mirrors root for folders whose
    programs need a manifest that cannot be put beside them."""
    if (root / "manifest.tsv").exists() and (root / "programs").is_dir():
        return programs_of_table(root)
    found = []
    for folder, dirs, _ in os.walk(root):
        dirs.sort()
        path = Path(folder)
        overlay = manifests / root.name / path.relative_to(root) if manifests else None
        if manifest_file(path, overlay, "manifest") or any(is_source(p) for p in path.iterdir()):
            found.extend(programs_of_folder(path, root.parent if path == root else root, overlay))
    return found


# ---- running ----------------------------------------------------------------------------------


def run_environment(program: Program, home: Path) -> Dict[str, str]:
    env = {"PATH": RUN_PATH, "TZ": "UTC", "LANG": "C", "LC_ALL": "C", "HOME": str(home)}
    env.update(program.env)
    return env


def prepare_run_folder(program: Program, folder: Path) -> None:
    folder.mkdir(parents=True)
    for item in program.inputs:
        if item.is_dir():
            shutil.copytree(item, folder / item.name)
        else:
            shutil.copy2(item, folder / item.name)


def snapshot(folder: Path) -> Dict[str, bytes]:
    files = {}
    for path in sorted(folder.rglob("*")):
        if path.is_file():
            files[str(path.relative_to(folder))] = path.read_bytes()
    return files


def run_in(program: Program, command: List[str], folder: Path) -> Run:
    prepare_run_folder(program, folder)
    before = snapshot(folder)
    stdin = open(program.stdin, "rb") if program.stdin else subprocess.DEVNULL
    try:
        done = subprocess.run(command, cwd=folder, env=run_environment(program, folder), stdin=stdin,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=program.timeout)
        stdout, stderr, status = done.stdout, done.stderr, done.returncode
    except subprocess.TimeoutExpired as expired:
        stdout, stderr, status = expired.stdout or b"", expired.stderr or b"", None
    finally:
        if program.stdin:
            stdin.close()
    after = snapshot(folder)
    written = {name: data for name, data in after.items() if before.get(name) != data}
    return Run(stdout=stdout, stderr=stderr, exit=status, files=written)


def first_line(text: bytes, pattern: str = r"error") -> str:
    lines = text.decode("utf-8", "replace").splitlines()
    for line in lines:
        if re.search(pattern, line, re.IGNORECASE):
            return line.strip()
    return lines[0].strip() if lines else "(no message)"


def cobol_reference(program: Program, work: Path, tools: "Tools") -> Tuple[Optional[Run], str]:
    """The COBOL program's behaviour: recorded, or built and run here. Second: why there is none."""
    if program.reference is not None:
        ref = program.reference
        files = {}
        for name in program.outputs or []:
            path = ref / f"expected.out.{name}"
            if path.exists():
                files[name] = path.read_bytes()
        exit_text = (ref / "expected.exit").read_text().strip() if (ref / "expected.exit").exists() else "0"
        return Run(stdout=(ref / "expected.stdout").read_bytes(), stderr=b"", exit=int(exit_text), files=files), ""
    binary = work / "cobol" / "prog"
    binary.parent.mkdir(parents=True)
    command = [tools.cobc, "-x", *program.cobc_flags, "-I", str(program.folder), "-o", str(binary),
               str(program.source), *map(str, program.companions)]
    built = subprocess.run(command, cwd=binary.parent, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if built.returncode != 0:
        return None, first_line(built.stdout)
    run = run_in(program, [str(binary)], work / "cobol-run")
    if run.exit is None:
        return None, f"the COBOL run timed out after {program.timeout:g} s"
    return run, ""


@dataclass
class Tools:
    cobridge: str
    cobc: str
    javac: str
    java: str
    runtime_cache: Path


def main_class(java_root: Path, source_stem: str = "") -> Optional[str]:
    """The class to run: one with a main method, preferably named after the main source."""
    candidates = []
    for path in sorted(java_root.rglob("*.java")):
        if "cobridge/runtime" in path.as_posix():
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        if re.search(r"public\s+static\s+void\s+main\s*\(", text):
            package = re.search(r"^\s*package\s+([\w.]+)\s*;", text, re.MULTILINE)
            candidates.append((package.group(1) + "." if package else "") + path.stem)

    def plain(name: str) -> str:
        return re.sub(r"[^a-z0-9]", "", name.lower())

    named = [c for c in candidates if plain(c.rsplit(".", 1)[-1]) == plain(source_stem)]
    return (named or candidates or [None])[0]


def compile_runtime(tools: Tools, runtime_dir: Path) -> Tuple[Optional[Path], str]:
    """javac of the runtime a conversion wrote, once per distinct runtime (they are all alike)."""
    sources = sorted(runtime_dir.rglob("*.java"))
    digest = hashlib.sha256()
    for path in sources:
        digest.update(path.name.encode())
        digest.update(path.read_bytes())
    target = tools.runtime_cache / digest.hexdigest()[:16]
    if (target / ".done").exists():
        return target, ""
    scratch = Path(tempfile.mkdtemp(dir=tools.runtime_cache))
    done = subprocess.run([tools.javac, "-nowarn", "-encoding", "UTF-8", "-d", str(scratch), *map(str, sources)],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if done.returncode != 0:
        return None, "runtime: " + first_line(done.stdout)
    (scratch / ".done").write_text("")
    try:
        scratch.rename(target)
    except OSError:  # another worker compiled the same runtime first
        shutil.rmtree(scratch, ignore_errors=True)
    return target, ""


def java_behaviour(program: Program, work: Path, tools: Tools) -> Tuple[Optional[Run], Outcome]:
    src = work / "src"
    src.mkdir(parents=True)
    for source in [program.source, *program.companions]:
        shutil.copy2(source, src / source.name)
    out = work / "java"
    suffixes = sorted({p.suffix for p in [program.source, *program.companions]})
    command = [tools.cobridge, "--runnable", "-i", str(src), "-o", str(out), "-I", str(program.folder),
               "--ext", ",".join(suffixes)]
    converted = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if converted.returncode != 0 or not out.exists():
        return None, Outcome(program.name, "not converted", first_line(converted.stdout, r"error|fail"))
    runtime_dir = out / "cobridge" / "runtime"
    classpath = []
    program_sources = [p for p in out.rglob("*.java") if runtime_dir not in p.parents]
    if runtime_dir.is_dir():
        runtime_classes, error = compile_runtime(tools, runtime_dir)
        if runtime_classes is None:
            return None, Outcome(program.name, "javac failed", error)
        classpath.append(str(runtime_classes))
    classes = work / "classes"
    classes.mkdir()
    command = [tools.javac, "-nowarn", "-encoding", "UTF-8", "-d", str(classes)]
    if classpath:
        command += ["-cp", os.pathsep.join(classpath)]
    compiled = subprocess.run(command + [str(p) for p in program_sources],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if compiled.returncode != 0:
        return None, Outcome(program.name, "javac failed", first_line(compiled.stdout))
    entry = main_class(out, program.source.stem)
    if entry is None:
        return None, Outcome(program.name, "javac failed", "no class with a main method")
    classpath.insert(0, str(classes))
    run = run_in(program, [tools.java, "-XX:+UseSerialGC", "-cp", os.pathsep.join(classpath), entry],
                 work / "java-run")
    return run, Outcome(program.name, "same")


# ---- comparing --------------------------------------------------------------------------------

VERDICT = re.compile(rb"(?<=\s)(PASS|FAIL\*?|INSPT|DELETED|\*\*\*\*\*)(?=\s|$)")
VERDICT_WORDS = {b"PASS": "PASS", b"FAIL": "FAIL", b"FAIL*": "FAIL", b"INSPT": "INSPECT", b"*****": "DELETED",
                 b"DELETED": "DELETED"}


def verdicts(report: bytes) -> List[Tuple[str, str]]:
    """(test, verdict) of every test line of a NIST report, whatever its column layout: the
    verdict word near the start of the line, the test named by the rest of the line."""
    found = []
    for line in re.split(rb"[\n\f\r]", report):
        match = VERDICT.search(line, 0, 50)
        if match:
            rest = (line[:match.start()] + line[match.end():]).decode("latin-1")
            found.append((" ".join(rest.split()), VERDICT_WORDS[match.group(1)]))
    return found


def first_difference(expected: bytes, actual: bytes) -> str:
    want = expected.split(b"\n")
    got = actual.split(b"\n")
    for number, (a, b) in enumerate(zip(want, got), start=1):
        if a != b:
            return f"line {number}: cobol {show(a)} java {show(b)}"
    if len(want) != len(got):
        number = min(len(want), len(got)) + 1
        return (f"line {number}: cobol {show(want[number - 1]) if len(want) >= number else '(end)'}"
                f" java {show(got[number - 1]) if len(got) >= number else '(end)'}")
    return "same lines, different bytes"


def show(line: bytes) -> str:
    text = line.decode("utf-8", "replace")
    return repr(text if len(text) <= 100 else text[:100] + "...")


def compared_outputs(program: Program, cobol: Run) -> List[str]:
    if program.outputs is not None:
        return program.outputs
    return [name for name, data in cobol.files.items()
            if name != "prog" and data[12:16] not in BERKELEY_MAGICS]


def compare(program: Program, cobol: Run, java: Run) -> Outcome:
    name = program.name
    exception = runtime_exception(java)
    if java.exit is None:
        return Outcome(name, "different", f"the Java run timed out after {program.timeout:g} s")
    if program.nist:
        want = verdicts(cobol.files.get("REPORT", b""))
        got = verdicts(java.files.get("REPORT", b""))
        for a, b in zip(want, got):
            if a != b:
                why = f"test {a[0]!r}: cobol {a[1]}, java {b[1]}" if a[0] == b[0] else \
                    f"test {a[0]!r} ({a[1]}): java reports {b[0]!r} ({b[1]}) in its place"
                return Outcome(name, "runtime exception" if exception else "different", why)
        if len(want) != len(got):
            return Outcome(name, "runtime exception" if exception else "different",
                           f"cobol reports {len(want)} tests, java {len(got)}" + (f" ({exception})" if exception else ""))
    problems = []
    if cobol.stdout != java.stdout:
        problems.append("stdout " + first_difference(cobol.stdout, java.stdout))
    if cobol.exit != java.exit:
        problems.append(f"exit status: cobol {cobol.exit}, java {java.exit}")
    for output in compared_outputs(program, cobol):
        want, got = cobol.files.get(output), java.files.get(output)
        if want != got:
            if got is None:
                problems.append(f"{output}: not written by java")
            elif want is None:
                problems.append(f"{output}: not written by cobol")
            else:
                problems.append(f"{output} " + first_difference(want, got))
    if not problems:
        return Outcome(name, "same")
    if exception:
        return Outcome(name, "runtime exception", exception)
    return Outcome(name, "different", problems[0])


def runtime_exception(run: Run) -> str:
    text = run.stderr.decode("utf-8", "replace")
    match = re.search(r"cobridge: not supported in runnable form: .*", text)
    if match:
        return match.group(0).strip()
    match = re.search(r"Exception in thread \"[^\"]*\" (.*)", text)
    if match:
        return match.group(1).strip()
    # A stack trace printed by the runtime itself: its first line names the exception.
    match = re.search(r"^((?:[\w$]+\.)+[\w$]*(?:Exception|Error)\b.*)$", text, re.MULTILINE)
    if match:
        return match.group(1).strip()
    match = re.search(r"^(?:.*: )?(?:libcob|cobridge): error: .*", text, re.MULTILINE)
    return match.group(0).strip() if match and run.exit not in (0, None) else ""


def check(program: Program, tools: Tools, scratch: Path, keep: bool) -> Outcome:
    if program.skip:
        return Outcome(program.name, "skipped", program.skip)
    work = Path(tempfile.mkdtemp(prefix="equivalence-", dir=scratch))
    try:
        cobol, why = cobol_reference(program, work, tools)
        if cobol is None:
            return Outcome(program.name, "cobc failed", why)
        java, outcome = java_behaviour(program, work, tools)
        if java is None:
            return outcome
        return compare(program, cobol, java)
    except (OSError, ValueError) as error:
        return Outcome(program.name, "different", f"harness: {error}")
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


# ---- command line ------------------------------------------------------------------------------


def has_runnable(binary: str) -> bool:
    try:
        done = subprocess.run([binary, "--help"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    except (OSError, subprocess.TimeoutExpired):
        return False
    return b"--runnable" in done.stdout


def main(argv: List[str]) -> int:
    repo = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description="Run COBOL programs and their runnable Java; compare what they do.")
    parser.add_argument("folders", nargs="+", type=Path, help="folders of programs (searched recursively)")
    parser.add_argument("--cobridge", default=str(repo / "build" / "cobridge"), help="the cobridge executable")
    parser.add_argument("--cobc", default="cobc")
    parser.add_argument("--javac", default="javac")
    parser.add_argument("--java", default="java")
    parser.add_argument("--require-all", action="store_true",
                        help="exit 1 unless every program is the same (skipped ones aside)")
    parser.add_argument("--skip-missing-tools", action="store_true",
                        help=f"exit {SKIPPED} when a tool or the --runnable option is missing (for CTest)")
    parser.add_argument("-j", "--jobs", type=int, default=2, help="programs checked at once")
    parser.add_argument("--only", action="append", default=[], help="check only programs whose name contains this")
    parser.add_argument("--keep", type=Path, help="keep every program's work folder under this folder")
    parser.add_argument("--manifests", type=Path,
                        help="folder of manifests (and their input files) mirroring the program folders, "
                             "as MANIFESTS/<folder name>/<sub-folder>/manifest")
    args = parser.parse_args(argv)

    missing_status = SKIPPED if args.skip_missing_tools else 2
    tools = {"cobc": args.cobc, "javac": args.javac, "java": args.java}
    for label, tool in tools.items():
        found = shutil.which(tool)
        if found is None:
            print(f"equivalence: {tool} not found; install {'gnucobol3' if label == 'cobc' else 'a JDK (17 or later)'}")
            return missing_status
        tools[label] = found
    if not Path(args.cobridge).exists():
        print(f"equivalence: {args.cobridge} not found; build cobridge first (bash scripts/build.sh)")
        return missing_status
    if not has_runnable(args.cobridge):
        print("equivalence: " + NO_RUNNABLE.format(binary=args.cobridge))
        return missing_status

    programs = []
    for folder in args.folders:
        if not folder.is_dir():
            print(f"equivalence: {folder} is not a folder")
            return 2
        try:
            programs.extend(find_programs(folder.resolve(), args.manifests.resolve() if args.manifests else None))
        except ValueError as error:
            print(f"equivalence: {error}")
            return 2
    if args.only:
        programs = [p for p in programs if any(word in p.name for word in args.only)]

    scratch_owner = tempfile.TemporaryDirectory(prefix="equivalence-")
    scratch = Path(scratch_owner.name)
    if args.keep:
        args.keep.mkdir(parents=True, exist_ok=True)
    cache = scratch / "runtime-classes"
    cache.mkdir()
    chosen = Tools(cobridge=str(Path(args.cobridge).resolve()), cobc=tools["cobc"], javac=tools["javac"],
                   java=tools["java"], runtime_cache=cache)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(check, p, chosen, args.keep.resolve() if args.keep else scratch, bool(args.keep))
                   for p in programs]
        outcomes = []
        for future in futures:
            outcome = future.result()
            outcomes.append(outcome)
            print(outcome.line(), flush=True)
    scratch_owner.cleanup()

    counts: Dict[str, int] = {}
    for outcome in outcomes:
        counts[outcome.kind] = counts.get(outcome.kind, 0) + 1
    same = counts.get("same", 0)
    order = ["same", "different", "runtime exception", "javac failed", "not converted", "cobc failed", "skipped"]
    parts = [f"{counts[kind]} {kind}" for kind in order if counts.get(kind)]
    checked = len(outcomes) - counts.get("skipped", 0)
    share = f" ({100 * same / checked:.0f} % same)" if checked else ""
    print(f"total: {len(outcomes)} programs: " + (", ".join(parts) if parts else "none") + share)
    if args.require_all and same != checked:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
