#!/usr/bin/env bash
# Every class that cobridge generates from examples/, from the fixtures here and
# from the statement scope fixtures must parse as Java. javac runs in parse-only mode: syntax errors count,
# missing symbols and types do not (the translation is not meant to compile).
# The tool itself never needs a JDK; without javac this test is skipped.
#
#   generated_java_parses.sh COBRIDGE SOURCE_DIR
set -euo pipefail

cobridge=$1
source_dir=$2
skip=77

# Generated files that are known not to parse yet, relative to the output
# folder (one per line). Keep it short and explicit; empty it as causes are fixed.
expected_to_fail=(
)

if ! command -v javac >/dev/null 2>&1; then
  echo "SKIPPED: javac not found (install openjdk-17-jdk-headless, see scripts/install-deps.sh)"
  exit $skip
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Parse-only javac over the files listed in $1; prints each file with a syntax
# error once.
parse_errors() {
  local list=$1 log=$work/javac.log status=0
  javac -J-Xss64m -J-Dfile.encoding=UTF-8 -XDshould-stop.ifError=PARSE -XDshould-stop.ifNoError=PARSE \
    -proc:none -implicit:none -nowarn -Xmaxerrs 100000000 -encoding UTF-8 -d "$work/classes" \
    "@$list" >"$log" 2>&1 || status=$?
  if [ "$status" -gt 1 ] || { [ "$status" -eq 1 ] && ! grep -q ': error:' "$log"; }; then
    echo "javac stopped abnormally (status $status):" >&2
    cat "$log" >&2
    exit 1
  fi
  sed -n 's/^\(.*\.java\):[0-9]*: error:.*/\1/p' "$log" | sort -u
}

# The check itself: a syntax error is reported, while a file that only refers
# to symbols and types that exist nowhere is not.
mkdir -p "$work/probe"
cat >"$work/probe/Broken.java" <<'EOF'
public class Broken {
    void run() {
        if (total > limit then) {
        }
    }
}
EOF
cat >"$work/probe/Unresolved.java" <<'EOF'
import com.nowhere.Missing;
public class Unresolved {
    private Missing missing = new Missing();
    void run() {
        undefinedCall(notDeclared.get(1 - 1));
        int x = "a text";
    }
}
EOF
printf '"%s"\n' "$work/probe/Broken.java" "$work/probe/Unresolved.java" >"$work/probe.list"
probe=$(parse_errors "$work/probe.list")
if [ "$probe" != "$work/probe/Broken.java" ]; then
  echo "FAILED: the parse-only check must report Broken.java and only it, reported: ${probe:-nothing}"
  exit 1
fi

out=$work/out
"$cobridge" -i "$source_dir/examples" -o "$out/examples" >"$work/examples.log"
"$cobridge" -i "$source_dir/tests/java_parse/fixtures" -o "$out/fixtures" >"$work/fixtures.log"
"$cobridge" -i "$source_dir/tests/java_generator/scopes" -o "$out/scopes" >"$work/scopes.log"
# An argument file quotes each path, with its quotes and backslashes escaped.
find "$out" -name '*.java' | sort | sed 's/[\\"]/\\&/g; s/.*/"&"/' >"$work/generated.list"
count=$(wc -l <"$work/generated.list")
if [ "$count" -eq 0 ]; then
  echo "FAILED: no Java file was generated"
  exit 1
fi

failed=0
rejected=$(parse_errors "$work/generated.list" | sed "s|^$out/||")
for file in $rejected; do
  if [[ " ${expected_to_fail[*]-} " != *" $file "* ]]; then
    echo "does not parse: $file"
    grep -A2 "^$out/$file:[0-9]*: error:" "$work/javac.log" | head -30
    failed=1
  fi
done
for file in "${expected_to_fail[@]-}"; do
  [ -z "$file" ] && continue
  if ! grep -qx "$file" <<<"$rejected"; then
    echo "parses now, remove it from expected_to_fail: $file"
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "FAILED: generated Java with syntax errors"
  exit 1
fi
echo "$count generated files parse (${#expected_to_fail[@]} expected to fail)"
