#!/usr/bin/env bash
# appstreamcli's validation of the AppStream data, failing on every issue above pedantic but
# the few that only something outside the data can answer (listed below, each for a reason).
#   appstream_check.sh validate METAINFO_FILE
#   appstream_check.sh validate-tree ROOT        (ROOT holds usr/share/...)
set -euo pipefail
mode=$1 path=$2

version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
# "severity tag hint" of the issues that may stay.
accepted=(
    # The project has no public home page yet; only a real address answers this one.
    "warning url-homepage-missing"
)
if [ "$(printf '%s\n' "$version" 1.0 | sort -V | head -n 1)" != 1.0 ]; then
    # AppStream before 1.0 (Debian 12) does not know the <developer> block that replaced
    # <developer_name>, which AppStream 1.0 (Debian 13) calls deprecated.
    accepted+=("info unknown-tag developer")
fi

report=$(appstreamcli "$mode" --no-net --format yaml "$path" 2>&1) || true
grep -q '^Validator:' <<<"$report" || { echo "FAIL: appstreamcli $mode $path did not run: $report" >&2; exit 1; }
# One line per issue: severity, tag and hint.
issues=$(awk '
    function flush() { if (tag != "") print severity, tag, hint; tag = severity = hint = "" }
    /^- tag: /      { flush(); tag = $3 }
    /^  severity: / { severity = $2 }
    /^  hint: /     { sub(/^  hint: /, ""); hint = $0 }
    /^(---|File:)/  { flush() }
    END             { flush() }
' <<<"$report" | sed 's/ *$//')

failed=0
while read -r issue; do
    [ -n "$issue" ] || continue
    [[ "$issue" == pedantic* ]] && continue
    ok=0
    for allowed in "${accepted[@]}"; do
        [ "$issue" = "$allowed" ] && ok=1
    done
    if [ "$ok" = 0 ]; then
        echo "FAIL: appstreamcli $mode (AppStream $version): $issue" >&2
        failed=1
    else
        echo "accepted (AppStream $version): $issue"
    fi
done <<<"$issues"
[ "$failed" = 0 ] || { printf '%s\n' "$report" >&2; exit 1; }
echo "AppStream $version: $mode passes"
