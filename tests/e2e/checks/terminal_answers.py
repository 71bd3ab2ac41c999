"""The real program's command line answered where it was asked: with standard error on a terminal
(a pty here), --help and --version print on stdout and exit 0 and a bad option is one message on
stderr with exit 2, and no box is shown; with no terminal (a start from the desktop) the bad option
is told in the box as well. In the player's language: Chinese under LANG=zh_TW.UTF-8, English
under LANG=C.UTF-8.  Usage: terminal_answers.py GAME WORK LOCPATH"""
import os
import shutil
import subprocess
import sys

import pty_stderr

game, work, locpath = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
failures = []


def environment(lang):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANGUAGE", "DISPLAY")}
    env.update(LANG=lang, LOCPATH=locpath, HOME=work, XDG_DATA_HOME=work + "/data", XDG_CONFIG_HOME=work + "/config",
               XDG_CACHE_HOME=work + "/cache", SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    return env


def run(args, lang, terminal):
    """The exit code, stdout and stderr of the game, its stderr a pty when `terminal`."""
    if not terminal:
        p = subprocess.run([game] + args, env=environment(lang), cwd=work, capture_output=True, timeout=60)
        return p.returncode, p.stdout.decode(), p.stderr.decode()
    p, master = pty_stderr.start([game] + args, env=environment(lang), cwd=work, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.PIPE)
    err = pty_stderr.read_all(master)
    out = p.stdout.read()
    p.wait(timeout=60)
    return p.returncode, out.decode(), err.decode().replace("\r\n", "\n")


def expect(what, condition, detail):
    if not condition:
        failures.append(f"{what}: {detail}")


cases = {
    "zh_TW.UTF-8": {"usage": "用法：quorvane", "bogus": "不明的選項 --bogus", "help": "--help 會列出所有選項"},
    "C.UTF-8": {"usage": "usage: quorvane", "bogus": "unknown option --bogus", "help": "--help lists the options"},
}
for lang, words in cases.items():
    for option in ("--help", "-h"):
        code, out, err = run([option], lang, True)
        expect(f"{lang} {option}", code == 0 and out.startswith(words["usage"]) and "--version" in out and not err,
               f"exit {code}\nstdout:\n{out}\nstderr:\n{err}")
    code, out, err = run(["--version"], lang, True)
    expect(f"{lang} --version", code == 0 and out == "quorvane 1.0.0\n" and not err, f"exit {code} {out!r} {err!r}")
    # One message, no box: a box would be written to stderr under its caption "Quorvane".
    code, out, err = run(["--window", "--bogus"], lang, True)
    lines = err.strip("\n").split("\n")
    expect(f"{lang} --bogus on a terminal",
           code == 2 and not out and len(lines) == 2 and lines[0] == "quorvane: " + words["bogus"]
           and words["help"] in lines[1] and "Quorvane:" not in err,
           f"exit {code}\nstderr:\n{err}")
    # From the desktop: the same message, and the box (which the dummy video driver cannot show, so
    # it falls back to stderr under its caption).
    code, out, err = run(["--bogus"], lang, False)
    expect(f"{lang} --bogus from the desktop",
           code == 2 and err.count(words["bogus"]) == 2 and "Quorvane: " + words["bogus"] in err,
           f"exit {code}\nstderr:\n{err}")

shutil.rmtree(work, ignore_errors=True)
if failures:
    print("\n\n".join(failures))
    sys.exit(1)
print("the command line is answered on the terminal, in Chinese and in English")
