"""Failures told in plain words, in the player's language: no display (the real program on SDL's
real video driver with neither DISPLAY nor WAYLAND_DISPLAY), a missing font (fontconfig pointed at
an empty configuration) and no game data. Each is one message saying what is missing and what to
do, with no source file, line or Windows name in it; the developer's report, with the file and
line, follows it on stderr under a heading of its own.
Usage: plain_failures.py GAME QVPLAY WORK LOCPATH (the sample world from QV_SAMPLEWORLD_ONCE)"""
import os
import shutil
import subprocess
import sys

game, qvplay, work, locpath = sys.argv[1:5]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work + "/empty")
shutil.copytree(os.environ["QV_SAMPLEWORLD_ONCE"], work + "/world")
# The console's face only: the Chinese faces the game draws its text with are missing. And no face
# at all: the console's own font is the first to fail, and the console it was made for is not left
# half made behind it.
with open(work + "/no-fonts.conf", "w") as conf:
    conf.write(f"<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
               f"<cachedir>{work}/fontconfig</cachedir></fontconfig>\n")
with open(work + "/no-faces.conf", "w") as conf:
    conf.write("<?xml version=\"1.0\"?>\n<fontconfig/>\n")
failures = []
HEADINGS = ("Developer's report:", "開發者報告：")
FORBIDDEN = (".cpp", "Line", "D3D", "DirectX")


def run(command, lang, cwd, **extra):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in ("LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    env.update(LANG=lang, LOCPATH=locpath, HOME=work, XDG_DATA_HOME=work + "/data", XDG_CONFIG_HOME=work + "/config",
               XDG_CACHE_HOME=work + "/cache", XDG_RUNTIME_DIR=work, SDL_AUDIODRIVER="dummy")
    env.update(extra)
    p = subprocess.run(command, env=env, cwd=cwd, capture_output=True, timeout=120)
    return p.returncode, p.stderr.decode()


def check(what, code, err, must, developer):
    """The part before the developer's heading is the one message; `must` are words it holds."""
    cut = min([err.find(h) for h in HEADINGS if h in err] or [len(err)])
    player, report = err[:cut], err[cut:]
    messages = player.count("Quorvane: ")
    bad = [w for w in FORBIDDEN if w in player]
    missing = [w for w in must if w not in player]
    if code != 1 or messages != 1 or not player.startswith("Quorvane: ") or bad or missing:
        failures.append(f"{what}: exit {code}, {messages} messages, forbidden {bad}, lacking {missing}:\n{err}")
    elif developer and not all(w in report for w in developer):
        failures.append(f"{what}: the developer's report lacks {developer}:\n{err}")


for lang, words in {
    "zh_TW.UTF-8": {"display": ["找不到顯示器", "DISPLAY"], "font": ["沒有安裝", "sudo apt install fonts-"],
                    "data": ["沒有可以遊玩的遊戲資料", "--data DIR"]},
    "C.UTF-8": {"display": ["No display was found", "DISPLAY"], "font": ["is not installed", "sudo apt install fonts-"],
                "data": ["There is no game data to play.", "--data DIR"]},
}.items():
    code, err = run([game], lang, work + "/world")
    check(f"{lang}, no display", code, err, words["display"], ["View.cpp", "Line "])
    code, err = run([qvplay, "--data", work + "/world", "--frames", "3"], lang, work,
                    FONTCONFIG_FILE=work + "/no-fonts.conf", SDL_VIDEODRIVER="dummy")
    check(f"{lang}, no font", code, err, words["font"], [".cpp", "Line ", "is not installed"])
    code, err = run([qvplay, "--data", work + "/world", "--frames", "3"], lang, work,
                    FONTCONFIG_FILE=work + "/no-faces.conf", SDL_VIDEODRIVER="dummy")
    check(f"{lang}, no font at all", code, err, words["font"] + ["fonts-dejavu-core"], ["KV_TERMINAL"])
    if "Sanitizer" in err:
        failures.append(f"{lang}, no font at all: a sanitizer report:\n{err}")
    code, err = run([game], lang, work + "/empty", SDL_VIDEODRIVER="dummy")
    check(f"{lang}, no data", code, err, words["data"], [])

shutil.rmtree(work, ignore_errors=True)
if failures:
    print("\n\n".join(failures))
    sys.exit(1)
print("each failure is one message in plain words, in Chinese and in English")
