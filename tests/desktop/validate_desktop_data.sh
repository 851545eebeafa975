#!/usr/bin/env bash
# The menu entry and the AppStream data as the distributions' own validators see them.
#   validate_desktop_data.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
# desktop-file-validate exits 0 on some errors: any error or warning line fails.
report=$(desktop-file-validate "$1" 2>&1 || true)
if [ -n "$report" ]; then
    echo "FAIL: desktop-file-validate: $report" >&2
    exit 1
fi
# Infos fail too; only pedantic hints and the issues appstream_check.sh lists pass.
"$(dirname "$0")/appstream_check.sh" validate "$2"
