"""A program's standard error on a terminal, as a player's shell gives it one (a pty)."""
import os
import pty
import subprocess


def start(command, **popen):
    """Starts COMMAND with its stderr on a new pty; gives the process and the pty's reading end."""
    master, slave = pty.openpty()
    p = subprocess.Popen(command, stderr=slave, **popen)
    os.close(slave)
    return p, master


def read_all(master):
    """Everything written to the pty until its last writer has gone (line ends as the terminal
    gives them, \\r\\n); the reading end is closed."""
    err = b""
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:  # the pty's last writer has gone
            break
        if not chunk:
            break
        err += chunk
    os.close(master)
    return err
