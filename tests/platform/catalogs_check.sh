#!/bin/sh
# The port's words and its catalogs: every word the sources hand to plat::GameWord or
# plat::PlayerWord is in po/quorvane.pot as committed and translated in both catalogs, and each
# catalog passes msgfmt --check (formats, header).  Usage: catalogs_check.sh SOURCE_DIR WORK
set -eu
top=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
cd "$top"
sh po/update-pot.sh xgettext "$work/quorvane.pot"
if ! cmp -s "$work/quorvane.pot" po/quorvane.pot; then
  echo "po/quorvane.pot is not the sources' words: write it again (target qv_update_pot)"
  diff -u po/quorvane.pot "$work/quorvane.pot" | head -40
  exit 1
fi
for lang in zh_TW en; do
  # msgcmp names each word of the template the catalog lacks or leaves untranslated.
  if ! msgcmp "po/$lang.po" "$work/quorvane.pot" 2>"$work/msgcmp.txt"; then
    echo "po/$lang.po lacks words of the sources:"
    grep -v 'this message is not used' "$work/msgcmp.txt" || true
    exit 1
  fi
  # Nor may it keep words the sources no longer say (the header is the one entry msgcmp leaves).
  unused=$(grep -c 'this message is not used' "$work/msgcmp.txt" || true)
  if [ "$unused" -ne 1 ] || grep -q '^#~' "po/$lang.po"; then
    echo "po/$lang.po keeps words no source says:"; cat "$work/msgcmp.txt"; exit 1
  fi
  msgfmt --check -o /dev/null "po/$lang.po"
done
echo "catalogs: every word in zh_TW and en"
