"""The real launcher in a real window. Needs a display and xdotool; NIMBERO_LAUNCHER names the program."""

import os
import plistlib
import shutil
import subprocess
import tempfile
import threading
import unittest
from pathlib import Path

LAUNCHER = os.environ["NIMBERO_LAUNCHER"]
PATIENCE_SECONDS = 120


class Launcher(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = os.environ | {"XDG_DATA_HOME": str(self.folder), "SDL_VIDEODRIVER": "x11"}

    def start(self, *options):
        command = [LAUNCHER, "--verbose", *options]
        game = subprocess.Popen(command, cwd="/", env=self.environment, stderr=subprocess.PIPE, text=True)
        self.enterContext(game)
        watchdog = threading.Timer(PATIENCE_SECONDS, game.kill)
        watchdog.start()
        self.addCleanup(watchdog.cancel)
        self.addCleanup(game.kill)
        return game

    def read_until(self, game, wanted):
        seen = []
        for line in game.stderr:
            if wanted in line:
                return seen
            seen.append(line)
        self.fail(f"the game ended without logging {wanted!r}:\n{''.join(seen)}")

    def close(self, game):
        game.terminate()
        log = game.stderr.read()
        self.assertEqual(game.wait(), 0, log)
        return plistlib.loads((self.folder / "nimbero/settings.plist").read_bytes())

    def test_a_click_opens_level_1_with_the_java_part(self):
        game = self.start()
        self.read_until(game, "Analytics: Nimbero. Main menu")
        subprocess.run(["xdotool", "mousemove", "640", "360", "click", "1"], check=True)
        self.read_until(game, "Analytics: Nimbero. Level 1 Start")
        settings = self.close(game)
        self.assertEqual(settings["focusItemIndex"], 1)
        self.assertIn("device_imei", settings)

    def test_without_the_java_part_the_game_runs_on_its_fallbacks(self):
        game = self.start("--no-java", "--size", "800x600")
        log = self.read_until(game, "JniAdHelper - isNetworkAvailable")
        self.assertEqual([line for line in log if "Analytics" in line or "Cannot" in line], [])
        self.assertNotIn("device_imei", self.close(game))

    def test_a_bad_start_says_why_in_one_line(self):
        stray = shutil.copy(LAUNCHER, self.folder)
        for command, reason in (
            ([LAUNCHER, "--sise"], "unknown option --sise"),
            ([LAUNCHER, "--size", "1280x"], "--size needs"),
            ([LAUNCHER, "--data-dir"], "--data-dir needs"),
            ([LAUNCHER, "--data-dir", stray], "cannot use the data folder"),
            ([stray], "assets are missing"),
        ):
            with self.subTest(reason):
                run = subprocess.run(command, env=self.environment, capture_output=True, text=True)
                self.assertNotEqual(run.returncode, 0)
                self.assertRegex(run.stderr, f"\\Animbero: [^\n]*{reason}[^\n]*\n\\Z")


if __name__ == "__main__":
    unittest.main()
