"""vanto's page in headless Chromium: runs printed into the page's vanto.prn equal byte for byte
to what the terminal build's vanto --run writes for the same settings, appended run after run,
with the completion sound."""

import subprocess
import unittest

from web_harness import WebTest, native, run_or_skip


def terminal_run(*settings):
    return subprocess.run([native("vanto"), "--run", *settings], check=True,
                          capture_output=True).stdout


class Runs(WebTest):
    def test_each_run_is_appended_as_vanto_run_writes_it(self):
        page = self.open("vanto")
        page.wait_for_text("MAIN MENU")
        self.assertEqual(page.script("return document.title"),
                         "vanto, random numbers for research")
        page.press("1")
        page.wait_for_text("SUB-MENU: Uniform Numbers")
        page.press("1")
        page.wait_for_text("UNIFORM INTEGERS")
        page.press("1", "Enter", "3", "Enter", "1", "Enter", "1", "0", "0", "F10")
        page.wait_for_text("Finished Processing: Press Any Key to Continue.")
        integers = terminal_run("1", "seed=1", "quantity=3", "minimum=1", "maximum=100")
        self.assertEqual(page.file("vanto.prn"), integers)
        tones = len(page.tones())
        self.assertGreater(tones, 0)
        page.press(" ")
        page.wait_for(lambda s: not any("Finished Processing" in r for r in s),
                      what="the form waiting again")
        page.press("Escape")
        page.wait_for_text("SUB-MENU: Uniform Numbers")
        # Decimals, through the page's own conversion of doubles to text.
        page.press("2")
        page.wait_for_text("UNIFORM DECIMAL NUMBERS")
        page.press("F10")
        page.wait_for_text("Finished Processing: Press Any Key to Continue.")
        decimals = terminal_run("2", "seed=1", "quantity=3")
        self.assertEqual(page.file("vanto.prn"), integers + decimals)


if __name__ == "__main__":
    run_or_skip()
