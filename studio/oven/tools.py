"""Installs what baking needs."""
import os
import shutil
import subprocess
import tarfile
import tempfile
from pathlib import Path

from kit.lettering import FONT_FILE

PICTURE_PACKAGES = ("librsvg2-bin", "pngquant", "python3-fonttools", "python3-pil")
SOUND_LIBRARIES = ("python3-numpy",)  # even the list of sounds needs these
FONT_PACKAGE = "@fontsource/baloo-2@5.1.0"


def is_installed(package):
    answer = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", package], capture_output=True, text=True)
    return answer.stdout == "installed"


def install(packages):
    missing = [package for package in packages if not is_installed(package)]
    if missing:
        print("Installing", ", ".join(missing), flush=True)
        apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
        subprocess.run([*apt, "update"], check=True)
        subprocess.run([*apt, "install", "-y", "--no-install-recommends", *missing], check=True)


def fetch_font():
    if FONT_FILE.exists():
        return
    if not shutil.which("npm"):
        install(["npm"])
    print("Fetching", FONT_PACKAGE, flush=True)
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["npm", "pack", "--silent", FONT_PACKAGE], cwd=folder, check=True, stdout=subprocess.DEVNULL)
        with tarfile.open(next(Path(folder).glob("*.tgz"))) as archive:
            font = archive.extractfile(f"package/files/{FONT_FILE.name}").read()
    FONT_FILE.parent.mkdir(exist_ok=True)
    FONT_FILE.write_bytes(font)


def install_for_pictures():
    install(PICTURE_PACKAGES)
    fetch_font()
