#!/bin/sh
# Writes po/quorvane.pot from every call of plat::GameWord and plat::PlayerWord in source/ (run from
# the top of the project; the first word is the xgettext to use, default xgettext). Then, for each
# LANG of zh_TW and en, the catalog follows the template and its new words are translated:
#   msgmerge -q -U --backup=none --no-fuzzy-matching po/LANG.po po/quorvane.pot
#   msgattrib --no-obsolete -o po/LANG.po po/LANG.po
set -eu
xgettext=${1:-xgettext}
out=${2:-po/quorvane.pot}
find source -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
  "$xgettext" --from-code=UTF-8 --language=C++ --keyword= --keyword=GameWord --keyword=PlayerWord \
    --add-comments=Words: --sort-by-file --add-location=file --package-name=quorvane --msgid-bugs-address= \
    --omit-header -f - -o "$out"
