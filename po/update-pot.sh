#!/bin/sh
# Writes po/quorvane.pot from every call of plat::GameWord and plat::PlayerWord in source/ (run from
# the top of the project; the first word is the xgettext to use, default xgettext). Then:
#   msgmerge -U po/zh_TW.po po/quorvane.pot && msgmerge -U po/en.po po/quorvane.pot
set -eu
xgettext=${1:-xgettext}
out=${2:-po/quorvane.pot}
find source -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
  "$xgettext" --from-code=UTF-8 --language=C++ --keyword= --keyword=GameWord --keyword=PlayerWord \
    --add-comments=Words: --sort-by-file --add-location=file --package-name=quorvane --msgid-bugs-address= \
    --omit-header -f - -o "$out"
