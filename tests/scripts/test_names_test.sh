#!/usr/bin/env bash
# Every ctest name is readable and the same in every build: made of letters, digits and "_./-" only,
# so a name never carries a printed parameter value (raw bytes or addresses that change from build
# to build), and `ctest -R` and CI logs can name any test.
#
#   test_names_test.sh <build folder>
set -euo pipefail
build=$1
ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, re, sys
names = [test["name"] for test in json.load(sys.stdin)["tests"]]
bad = [name for name in names if not re.fullmatch(r"[A-Za-z0-9_./-]+", name)]
for name in bad:
    print("unreadable test name: %r" % name[:200])
if len(names) < 2:
    print("no tests listed")
    sys.exit(1)
print("%d test names, %d unreadable" % (len(names), len(bad)))
sys.exit(1 if bad else 0)
'
