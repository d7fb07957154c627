#!/usr/bin/env bash
# The layouts parse, hold no words of their own, run no animation without end, and declare no inline component.
# What they bind to is checked where they run: the driver fails on any warning.
set -uo pipefail
cd "$(dirname "$0")/../scenes"

status=0
while read -r layout; do
  /usr/lib/qt6/bin/qmlformat "$layout" >/dev/null || status=1
done < <(find . -name '*.qml')

if LC_ALL=C.UTF-8 grep -rnP '"[^"]*[\x{4E00}-\x{9FFF}][^"]*"' --include='*.qml' .; then
  echo "^ words belong in src/text"
  status=1
fi
if grep -rn 'Animation\.Infinite' --include='*.qml' .; then
  echo "^ an endless animation repaints at the full frame rate: use Pulse"
  status=1
fi
if grep -rnE '^\s*component [A-Z][A-Za-z0-9]*\s*:' --include='*.qml' .; then
  echo "^ Qt 6.4 compiles a layout with an inline component again at every start: give it a file of its own"
  status=1
fi
exit $status
