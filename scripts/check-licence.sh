#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file of the project names its licence in an SPDX line near its top,
# so that a file added later cannot go without one.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
missing=0
while IFS= read -r file; do
    if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
        echo "no SPDX licence line at the top of $file" >&2
        missing=$((missing + 1))
    fi
done < <(git ls-files | grep -E '\.(cpp|h|py|sh|cmake)$|(^|/)CMakeLists\.txt$|^\.ci/run$')
[ "$missing" -eq 0 ] || exit 1
echo "Every source file names its licence (GPL-3.0-or-later)."
