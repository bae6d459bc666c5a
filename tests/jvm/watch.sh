#!/usr/bin/env bash
# watch.sh EXPECTED COMMAND...
# Runs a Java host. Fails if it does, or if the VM or the library complains of anything that the
# regular expression EXPECTED does not match.
expected=$1
shift

output=$("$@" 2>&1)
status=$?
echo "$output"

if unexpected=$(grep -iE 'warning|fatal|^E/|failed to find' <<<"$output" | grep -vE "$expected"); then
    echo "Unexpected: $unexpected"
    exit 1
fi
exit $status
