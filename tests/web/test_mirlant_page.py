"""mirlant's page in headless Chromium: a whole consultation to its report, equal to the terminal
build's, printed into the page's print file byte for byte as the terminal build prints it; a
contradiction; help and its zoom; the tutorial and the screen it gives back; the mouse; the
tones; the page's download and view of the print file, its text mirror of the screen and its
notice where there is no WebAssembly."""

import os
import re
import subprocess
import sys
import unittest

from web_harness import SLOW, WebTest, native, run_or_skip

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import test_mirlant as terminal  # noqa: E402  the terminal tests' texts and answers
import test_ornex as tutorial  # noqa: E402

HINT = terminal.HINT
# The terminal tests' sample session, by its texts (the class itself would run here too).
TITLES = terminal.Session.TITLES
BOX_ANSWERS = terminal.Session.ANSWERS
SUMMARY_PROMPT = terminal.Session.SUMMARY_PROMPT
SCROLL_HINT = terminal.Session.SCROLL_HINT
ANSWERS = ",".join(a for box in BOX_ANSWERS for a in box)
VIEW_ROWS = 22
ERROR_BEEP = (100, 10)
OUT_OF_RANGE = (100, 30)
TRILL = [(300, 7), (800, 5)]
# The end banner's date and time, the one part of a print that differs from run to run.
STAMP = re.compile(rb"\d\d/\d\d/\d\d -- \d\d:\d\d [ap]m")


def terminal_output(*arguments):
    return subprocess.run([native("mirlant"), *arguments], check=True, capture_output=True,
                          cwd=os.path.dirname(native("mirlant"))).stdout


def sounded(page, since=0):
    return [(t["frequency"], t["duration"]) for t in page.tones()[since:]]


class Mirlant(WebTest):
    def start(self):
        page = self.open("mirlant")
        page.wait_for_text(HINT)
        return page

    def answer_the_boxes(self, page):
        page.press("1")
        for box, answers in enumerate(BOX_ANSWERS):
            page.wait_for_text(TITLES[box])
            for answer in answers:
                page.press(answer, "Enter")
        page.wait_for_text(SUMMARY_PROMPT)
        page.press("Enter")
        return page.wait_for_text(SCROLL_HINT)


class Consultation(Mirlant):
    def test_the_report_equals_the_engines_and_each_print_is_appended_as_the_terminal_prints(self):
        page = self.start()
        self.assertEqual(page.script("return document.title"),
                         "mirlant, the statistics consultant")
        index_written = page.script("return Module.FS.stat('mirlant.inx').mtime.getTime()")
        screen = self.answer_the_boxes(page)
        # The report came through the index the site ships: it was read, not written again.
        self.assertEqual(page.script("return Module.FS.stat('mirlant.inx').mtime.getTime()"),
                         index_written)
        rows = terminal_output("--report", ANSWERS).decode("cp437").split("\n")[:-1]
        self.assertGreater(len(rows), VIEW_ROWS)
        # Every row, page by page: PgDn moves the view by 21 rows, at most to the last page.
        top = 0
        while True:
            expected = [(r + " " * 78)[:78] for r in rows[top:top + VIEW_ROWS]]
            self.assertEqual([r[1:79] for r in screen[1:1 + VIEW_ROWS]], expected, top)
            if top == len(rows) - VIEW_ROWS:
                break
            top = min(top + VIEW_ROWS - 1, len(rows) - VIEW_ROWS)
            page.press("NPage")
            screen = page.wait_for(lambda s, t=top: s[1][1:79] == (rows[t] + " " * 78)[:78],
                                   what="the report from row %d" % top)

        # The wheel goes three rows a turn, as the cursor keys do: from the top, the cursor's 21
        # rows down to the window's last row, then the view three rows on.
        page.press("Home")
        page.wait_for(lambda s: s[1][1:79] == (rows[0] + " " * 78)[:78], what="the report's top")
        for _ in range(8):
            page.wheel(10, 40)
        page.wait_for(lambda s: s[1][1:79] == (rows[3] + " " * 78)[:78],
                      what="the report from row 3")

        printed = STAMP.sub(b"", terminal_output("--report", ANSWERS, "--print"))
        self.assertIsNone(page.file("mirlant.prn"))
        for copies in (1, 2):
            before = len(page.tones())
            page.press("F10")
            page.wait_for_text("RESULTS SENT TO PRINTER -- PRESS ANY KEY TO CONTINUE")
            page.press(" ")
            page.wait_for_text(SCROLL_HINT)
            self.assertEqual(STAMP.sub(b"", page.file("mirlant.prn")), printed * copies)
            self.assertEqual(sounded(page, before), TRILL * 3)
        # The page offers what was printed: as a download of the same bytes, and as text.
        whole = page.file("mirlant.prn")
        self.assertEqual(page.script("return document.getElementById('print-size').textContent"),
                         str(len(whole)))
        self.assertEqual(page.download("print-download", "mirlant.prn"), whole)
        page.driver.find_element("id", "print-show").click()
        shown = page.driver.find_element("id", "print-text")
        self.assertTrue(shown.is_displayed())
        self.assertEqual(shown.get_attribute("textContent"),
                         whole.replace(b"\r", b"").decode("cp437"))
        page.focus_screen()

        page.press("Escape")
        page.wait_for(lambda s: s[0][0] == "╔" and s[24][1:1 + len(HINT)] == HINT,
                      what="splash and menu back")

    def test_a_contradiction_stands_on_the_message_line_with_the_error_beep(self):
        page = self.start()
        page.press("1")
        page.wait_for_text(TITLES[0])
        page.press("1", "Enter")
        page.wait_for_text(TITLES[1])
        page.press("3", "Enter")
        page.wait_for_text(TITLES[2])
        before = len(page.tones())
        page.press("3", "Enter")
        screen = page.wait_for_text("Last Entry contradicts Box 2")
        self.assertTrue(screen[24][1:].startswith(
            "Last Entry contradicts Box 2. Edit Last Entry or [ESC] back & edit Box 2"))
        self.assertEqual(sounded(page, before), [ERROR_BEEP])
        self.assertNotIn(TITLES[3], "\n".join(screen))


class Page(Mirlant):
    def test_the_screen_is_mirrored_as_text_and_a_browser_without_webassembly_is_told(self):
        page = self.start()
        mirror = page.driver.find_element("id", "screen-text")
        self.assertEqual(mirror.get_attribute("aria-live"), "polite")
        self.assertEqual(mirror.get_attribute("textContent"), "\n".join(page.rows()))
        added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                            {"source": "delete window.WebAssembly;"})
        try:
            self.open("mirlant")
            notice = self.driver.find_element("id", "notice")
            self.assertTrue(notice.is_displayed())
            self.assertIn("needs a browser that runs WebAssembly", notice.text)
            self.assertEqual(self.driver.find_elements("css selector", "script[src='mirlant.js']"),
                             [])
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", added)


class Help(Mirlant):
    def test_f1_shows_the_item_help_alt_f1_zooms_and_esc_gives_the_menu_back(self):
        page = self.start()
        menu = page.cells()
        page.press("F1")
        screen = page.wait_for_text("1-RUN MIRLANT starts a Consulting Session.")
        self.assertEqual(screen[18][0], "┌")
        page.press("M-F1")
        page.wait_for(lambda s: s[0][0] == "┌" and s[1].startswith("│ 1-RUN MIRLANT"),
                      what="the zoomed help window")
        page.press("F1")
        page.wait_for(lambda s: s[1].startswith("│ USING MIRLANT"), what="the general help")
        page.press("Escape", "Escape")
        page.wait_for(lambda s: page.cells() == menu, what="the menu as it was")


class Tutorial(Mirlant):
    def test_the_tutorial_runs_to_its_end_in_the_page_and_gives_the_screen_back(self):
        page = self.start()
        menu = page.cells()
        page.press("2")
        for text, keys in tutorial.WALK:
            page.wait_for_text(text, timeout=SLOW)
            page.press(*keys)
        page.wait_for(lambda s: page.cells() == menu, what="the consultant's screen as it was")
        self.assertIsNone(page.script("return window.suiteEnded"))
        # The consultant goes on as before: its menu answers.
        page.press("4")
        page.wait_for_text("ARE YOU SURE?")
        page.press("Enter")
        page.wait_for(lambda s: page.script("return window.suiteEnded") == 0,
                      what="the program's end")


class Input(Mirlant):
    def test_a_click_on_a_menu_item_chooses_it(self):
        page = self.start()
        page.click_cell(15, 35)  # "3-Sound On/Off"
        screen = page.wait_for_text("SOUND ON?")
        self.assertIn("Press Y for Yes: ON", screen[16])

    def test_tones_are_played_and_the_sound_switch_silences_the_trill_only(self):
        page = self.start()
        page.press("x")
        page.settled()
        self.assertEqual(sounded(page), [ERROR_BEEP])
        beep = page.tones()[0]
        # The ERROR BEEP lasts its whole ticks of the 18.2 Hz clock: one tick, ended when the
        # clock has moved two past the one it began in.
        self.assertGreaterEqual(beep["end"] - beep["start"], 50)
        self.assertLess(beep["end"] - beep["start"], 500)
        page.press("1")
        page.wait_for_text(TITLES[0])
        self.assertEqual(sounded(page, 1), TRILL)
        page.press("Escape")
        page.wait_for_text(HINT)
        page.press("3")
        page.wait_for_text("SOUND ON?")
        page.press("n")
        page.wait_for_text(HINT)
        before = len(page.tones())
        page.press("1")
        page.wait_for_text(TITLES[0])
        page.press("9", "Enter")
        page.wait_for_text("Field value is too large or small")
        self.assertEqual(sounded(page, before), [OUT_OF_RANGE])


if __name__ == "__main__":
    run_or_skip()
