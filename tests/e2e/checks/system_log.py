"""A start from the desktop that fails where no box can be shown leaves its words in the system log.
The real program, with no display, runs in a mount namespace of its own whose /dev/log is a unix
datagram socket of this check's (the system logger's socket, as the C library's syslog() writes
to it); the sample world is there, so the failure is the display's. Started from the desktop (its
standard error no terminal), the log gets one message, the one told on stderr, in plain words, as
an error of a user program; from a terminal (a pty), the terminal has it and the log gets nothing.
The namespace needs root (CI has it); without it the check is skipped (exit 77).
Usage: system_log.py GAME WORK (the sample world from QV_SAMPLEWORLD_ONCE)"""
import os
import re
import shutil
import socket
import subprocess
import sys

import pty_stderr

game, work = sys.argv[1:3]
failures = []

# The game's /dev: the few devices a program opens, and the check's socket as log.
PRIVATE_DEV = r"""
set -e
mount --make-rprivate /
for node in null zero full random urandom tty; do
  touch "$W/dev/$node"; mount --bind "/dev/$node" "$W/dev/$node"
done
ln -sfn /proc/self/fd "$W/dev/fd"
touch "$W/dev/log"; mount --bind "$W/log" "$W/dev/log"
mount --rbind "$W/dev" /dev
cd "$W/world"
exec "$@"
"""


def run(terminal):
    """The exit code, the game's stderr and the datagrams the log got."""
    log = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
    log.bind(work + "/log")
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in ("LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    env.update(LANG="C.UTF-8", W=work, HOME=work, XDG_DATA_HOME=work + "/data", XDG_CONFIG_HOME=work + "/config",
               XDG_CACHE_HOME=work + "/cache", XDG_RUNTIME_DIR=work, SDL_AUDIODRIVER="dummy")
    command = ["unshare", "-m", "sh", "-c", PRIVATE_DEV, "sh", game]
    if terminal:
        p, master = pty_stderr.start(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        err = pty_stderr.read_all(master)
    else:
        p = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE)
        err = p.stderr.read()
    code = p.wait(timeout=120)
    log.setblocking(False)
    received = []
    while True:
        try:
            received.append(log.recv(65536).decode())
        except BlockingIOError:
            break
    log.close()
    os.remove(work + "/log")
    return code, err.decode().replace("\r\n", "\n"), received


probe = subprocess.run(["unshare", "-m", "true"], capture_output=True)
if probe.returncode != 0:
    print("skipped: no mount namespace here (unshare -m needs root):", probe.stderr.decode().strip())
    sys.exit(77)

try:
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work + "/dev")
    shutil.copytree(os.environ["QV_SAMPLEWORLD_ONCE"], work + "/world")
    # From the desktop: one message, an error (LOG_USER | LOG_ERR is <11>) tagged with the program's
    # name and pid, whose words are the ones stderr has before the developer's report.
    code, err, received = run(terminal=False)
    player = err.split("Developer's report:")[0]
    said = re.match(r"Quorvane: (.*)\n?$", player, re.S)
    if code != 1 or not said or "No display was found" not in player:
        failures.append(f"from the desktop: exit {code}, stderr:\n{err}")
    elif len(received) != 1:
        failures.append(f"from the desktop: {len(received)} messages in the log, not one: {received}\nstderr:\n{err}")
    else:
        entry = re.match(r"<11>.*? quorvane\[\d+\]: (.*)$", received[0], re.S)
        if not entry:
            failures.append(f"from the desktop: not a user program's error tagged quorvane[pid]: {received[0]!r}")
        elif entry.group(1).strip() != said.group(1).strip():
            failures.append(f"from the desktop: the log's words {entry.group(1)!r} are not stderr's {said.group(1)!r}")
        elif any(w in entry.group(1) for w in (".cpp", "Line", "D3D", "DirectX")):
            failures.append(f"from the desktop: not plain words in the log: {entry.group(1)!r}")

    # From a terminal: the terminal has the words, the log nothing.
    code, err, received = run(terminal=True)
    if code != 1 or "No display was found" not in err:
        failures.append(f"from a terminal: exit {code}, stderr:\n{err}")
    if received:
        failures.append(f"from a terminal: the log got {received}")
finally:
    shutil.rmtree(work, ignore_errors=True)
if failures:
    print("\n\n".join(failures))
    sys.exit(1)
print("a failed start from the desktop is in the system log, in plain words; one from a terminal is not")
