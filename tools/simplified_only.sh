#!/bin/sh
# Writes the characters that only simplified script uses, as a C++ string, for the test that holds every
# traditional text to traditional script. It reads OpenCC's tables (Debian's `opencc` package), which only
# this script needs:
#
#   sh tools/simplified_only.sh > tests/text/simplified_only.inc
#
# A character counts when its traditional forms do not include itself, when it is no traditional form of
# another character, and when Taiwan's standard does not write it (峰, 床, 群). A character whose
# traditional forms include itself, such as 干, 后 and 面, reads right in some words and so is not listed.
set -eu
data=${OPENCC_DATA:-/usr/share/opencc}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for table in STCharacters TWVariants; do
  opencc_dict -i "$data/$table.ocd2" -o "$work/$table.txt" -f ocd2 -t text
done
echo "// Written by tools/simplified_only.sh from OpenCC's character tables: the characters that only simplified"
echo "// script uses, in the order of their code points."
LC_ALL=C awk -F'\t' '
  FILENAME ~ /TWVariants/ { n = split($2, forms, " "); for (i = 1; i <= n; ++i) traditional[forms[i]] = 1; next }
  {
    n = split($2, forms, " "); own = 0
    for (i = 1; i <= n; ++i) { traditional[forms[i]] = 1; if (forms[i] == $1) own = 1 }
    if (!own) candidate[$1] = 1
  }
  END { for (c in candidate) if (!(c in traditional)) print c }
' "$work/TWVariants.txt" "$work/STCharacters.txt" | LC_ALL=C sort | awk '
  { line = line $0 } NR % 40 == 0 { print "\"" line "\""; line = "" }
  END { if (line != "") print "\"" line "\"" }
'
