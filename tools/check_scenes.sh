#!/usr/bin/env bash
# The layouts parse, hold no words of their own, and run no animation without end.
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
exit $status
