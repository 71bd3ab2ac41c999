#!/bin/sh
# sampleworld_once.sh WRITER FOLDER: a new sample world in FOLDER. In a ctest run the world is
# written once (the sampleworld.WrittenOnceForTheRun fixture, named by QV_SAMPLEWORLD_ONCE) and
# copied from there: writing one takes most of a minute under the sanitizers, and every end-to-end
# case starts from one. A folder with something in it is the writer's to update, and without the
# fixture the writer writes.
writer=$1
folder=$2
once=${QV_SAMPLEWORLD_ONCE:-}
if [ -n "$once" ] && [ -f "$once/sampleworld.stamp" ] && [ -z "$(ls -A "$folder" 2>/dev/null)" ]; then
  mkdir -p "$folder" && exec cp -R "$once/." "$folder"
fi
exec "$writer" "$folder"
