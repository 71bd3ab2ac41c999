#!/usr/bin/env python3
"""The scripted human game on the sample world, then on the same world with every picture's header
claiming 4096 x 4096 (a header whose checksum holds, over data that does not): the second game plays
to its end within twice the peak memory and three times the processor time of the first. A stand-in for a
picture that cannot be read costs the same whatever the picture claims.

  claimed_size.py whole OUT QVPLAY SCRIPT FRAMES WORLD_COMMAND...
  claimed_size.py WORK QVPLAY ORVLS ORVCAT ORVPACK SCRIPT FRAMES WHOLE WORLD_COMMAND...

The first plays the game on the whole world once for the run (a ctest fixture) and leaves in OUT
its trace, its stderr, its portrait shot and its figures; the checks that compare with the whole
world's game read them from there (WHOLE), so that the long game is played once, not once a check.
WORLD_COMMAND puts a new sample world in the folder given after it (the run's copy). Both games
are timed and measured here (os.wait4); the second is stopped as soon as it passes either bound,
so that a fault costs no more than the bound."""
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zlib

SIDE = 4096


def fail(text):
    print("claimed_size: " + text, file=sys.stderr)
    sys.exit(1)


def peak_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def home(work):
    """The environment of a game of this test: nothing it writes for the player lands in a real home."""
    env = dict(os.environ)
    for name, below in (("HOME", ""), ("XDG_DATA_HOME", ".local/share"), ("XDG_CONFIG_HOME", ".config"),
                        ("XDG_CACHE_HOME", ".cache"), ("XDG_PICTURES_DIR", "Pictures")):
        env[name] = os.path.join(work, "home", below)
    return env


# The portrait of script 8551 stands on the stage at this frame (checks/qvplay_damaged_pictures.cmake).
PORTRAIT_FRAME = 6150


def cpu_seconds(pid):
    """The processor time the running game has used so far (user and system, all its threads)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except (OSError, IndexError, ValueError):
        return 0.0


def play(name, qvplay, world, script, frames, work, most_kib=None, most_seconds=None):
    """Runs the game; gives (processor seconds, peak KiB, trace). Stops it past either bound. It
    saves to the world's Saves/, as every game compared with the whole world's does. The time is
    the processor's, not the clock's: the whole world's game is played in a case of its own, at
    another moment of the run, and a busy machine stretches the clock but not the work."""
    trace = os.path.join(work, name + "-trace.txt")
    log = open(os.path.join(work, name + "-stderr.txt"), "w")
    os.makedirs(os.path.join(world, "Saves"), exist_ok=True)
    child = subprocess.Popen([qvplay, "--seed", "3", "--input", script, "--frames", str(frames),
                              "--shot", "%d:%s" % (PORTRAIT_FRAME, os.path.join(work, name + "-portrait.png")),
                              "--save", os.path.join(world, "Saves", "Save0001.sav"), "--data", world, "--trace", trace],
                             stdout=subprocess.DEVNULL, stderr=log, env=home(work))
    stopped = None
    while True:
        pid, status, usage = os.wait4(child.pid, os.WNOHANG)
        if pid:
            break
        seconds = cpu_seconds(child.pid)
        kib = peak_kib(child.pid)
        if most_kib and kib > most_kib:
            stopped = "held %d MiB, more than twice the whole world's" % (kib // 1024)
        elif most_seconds and seconds > most_seconds:
            stopped = "used %.0f s of processor time, more than three times the whole world's" % seconds
        if stopped:
            child.kill()
            child.wait()
            fail("%s: stopped: %s" % (name, stopped))
        time.sleep(0.1)
    seconds = usage.ru_utime + usage.ru_stime
    log.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        with open(log.name) as err:
            fail("%s: qvplay exited with %d\n%s" % (name, code, err.read()[-4000:]))
    with open(trace) as t:
        text = t.read()
    # ru_maxrss is in KiB on Linux.
    return seconds, usage.ru_maxrss, text


def claim(data):
    """The picture's header changed to claim SIDE x SIDE; None for a format we do not rewrite."""
    b = bytearray(data)
    if b[:8] == b"\x89PNG\r\n\x1a\n" and b[12:16] == b"IHDR":
        b[16:24] = struct.pack(">II", SIDE, SIDE)
        b[29:33] = struct.pack(">I", zlib.crc32(bytes(b[12:29])) & 0xFFFFFFFF)
        return bytes(b)
    if len(b) >= 18 and b[2] in (2, 10):  # TGA, true colour, plain or run-length
        b[12:16] = struct.pack("<HH", SIDE, SIDE)
        return bytes(b)
    return None


def new_world(world_command, world):
    if subprocess.call(world_command + [world], stdout=subprocess.DEVNULL) != 0:
        fail("the sample world could not be made")


def whole(out, qvplay, script, frames, world_command):
    """The fixture: the game on the whole world, its figures written after its trace."""
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    world = os.path.join(out, "world")
    new_world(world_command, world)
    seconds, kib, _ = play("whole", qvplay, world, script, frames, out)
    with open(os.path.join(out, "whole-figures.txt"), "w") as figures:
        figures.write("%f %d\n" % (seconds, kib))
    shutil.rmtree(world, ignore_errors=True)


def main():
    if sys.argv[1] == "whole":
        whole(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6:])
        return
    work, qvplay, orvls, orvcat, orvpack, script, frames, whole_out = sys.argv[1:9]
    world_command = sys.argv[9:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    claimed_world = os.path.join(work, "claimed-world")
    new_world(world_command, claimed_world)

    try:
        with open(os.path.join(whole_out, "whole-figures.txt")) as figures:
            seconds, kib = figures.read().split()[:2]
        whole_seconds, whole_kib = float(seconds), int(kib)
        with open(os.path.join(whole_out, "whole-trace.txt")) as t:
            whole_trace = t.read()
    except (OSError, ValueError, IndexError) as error:
        fail("the whole world's game (qvplay.HumanGameOnTheWholeWorld) left no figures: %s" % error)

    # Every picture out with orvcat (all at once, cut by the sizes orvls gives), its header
    # rewritten, and stored again with orvpack, which rewrites the entries of those names.
    archive = os.path.join(claimed_world, "orv")
    listed = subprocess.run([orvls, archive], capture_output=True, text=True, check=True).stdout.split("\n")
    entries = [(line.rsplit(" ", 1)[0], int(line.rsplit(" ", 1)[1])) for line in listed if line]
    pictures = [(key, size) for key, size in entries if key.startswith("./images/")]
    joined = subprocess.run([orvcat, archive] + [key for key, _ in pictures], capture_output=True,
                            check=True).stdout
    folder = os.path.join(work, "claimed")
    at = 0
    rewritten = 0
    for key, size in pictures:
        claimed = claim(joined[at:at + size])
        at += size
        if claimed is None:
            fail(key + ": not a PNG or TGA header to rewrite")
        path = os.path.join(folder, key[len("./images/"):])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(claimed)
        rewritten += 1
    if at != len(joined) or rewritten < 100:
        fail("the pictures were not read whole (%d of %d bytes, %d pictures)" % (at, len(joined), rewritten))
    stored = subprocess.run([orvpack, folder, archive], capture_output=True, text=True)
    if stored.returncode != 0 or ("stored %d files" % rewritten) not in stored.stdout:
        fail("the claiming pictures could not be stored: " + stored.stdout + stored.stderr)

    claimed_seconds, claimed_kib, claimed_trace = play(
        "claimed", qvplay, claimed_world, script, frames, work, most_kib=2 * whole_kib, most_seconds=3 * whole_seconds)
    print("whole world: %.1f s, %d MiB; every picture claiming %dx%d: %.1f s (%.2fx), %d MiB (%.2fx)" %
          (whole_seconds, whole_kib // 1024, SIDE, SIDE, claimed_seconds, claimed_seconds / whole_seconds,
           claimed_kib // 1024, claimed_kib / whole_kib))
    if claimed_kib > 2 * whole_kib or claimed_seconds > 3 * whole_seconds:
        fail("past the bounds")
    # It played to its end, saved there as the whole world's game was, and the pictures it drew
    # were noted as standing in, each once.
    saved = re.compile(r"\n%s save [^\n]+ ok\n" % frames)
    if not saved.search(claimed_trace) or not saved.search(whole_trace):
        fail("a game did not reach frame %s and save there" % frames)
    notes = [line for line in claimed_trace.split("\n") if "; drawn as nothing" in line]
    if len(notes) < 10 or len(notes) != len(set(line.split(" ", 1)[1] for line in notes)):
        fail("%d notes of stand-ins, or one noted twice" % len(notes))
    shutil.rmtree(work, ignore_errors=True)


main()
