"""Figures of the browser build (not a test): the site's size as served and each program's
WebAssembly; mirlant's time from navigation to its first menu on a cold cache, from localhost;
and the time from a key to its frame painted, for a menu move and a report scroll, in headless
Chromium. The goals beside each figure are what the site must reach.

Usage: web_bench.py [--site DIR] [--runs N]"""

import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
import web_harness  # noqa: E402

HINT = "Select with"
SCROLL_HINT = "Press [F10] to Print"
# The exploding openings at start-up: the background's 20 steps and the splash window's 7, 20 ms
# each.
DESIGNED_MS = (20 + 7) * 20

# Wait in the page, frame by frame, until the screen shows a text; answer when that frame was
# painted, in milliseconds since navigation.
WHEN_SHOWN = """
const [text, done] = arguments;
function look() {
    if (window.suiteScreenText && window.suiteScreenText().includes(text)) {
        done(window.suiteLastPaint);
    } else {
        requestAnimationFrame(look);
    }
}
look();
"""

# A key typed into the screen, and the milliseconds until the frame it changed was painted with
# the program waiting again.
KEY_TO_FRAME = """
const [key, done] = arguments;
const target = document.querySelector("#screen textarea");
const before = window.suiteScreenText();
const start = performance.now();
target.dispatchEvent(new KeyboardEvent("keydown", {key, bubbles: true, cancelable: true}));
function look() {
    if (window.suiteSettled() && window.suiteLastPaint > start &&
        window.suiteScreenText() !== before) {
        done(window.suiteLastPaint - start);
    } else if (window.suiteSettled() && performance.now() - start > 200 &&
               window.suiteScreenText() === before) {
        done(window.suiteLastPaint > start ? window.suiteLastPaint - start : -1);
    } else {
        requestAnimationFrame(look);
    }
}
requestAnimationFrame(look);
"""


def served_sizes(site):
    sizes = {}
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if os.path.isfile(path):
            sizes[name] = os.path.getsize(path)
    return sizes


def first_menu_ms(site):
    """One cold start: a new browser, so nothing is cached."""
    driver = web_harness.browser()
    try:
        driver.set_script_timeout(30)
        driver.get(site.url + "?mirlant")
        return driver.execute_async_script(WHEN_SHOWN, HINT)
    finally:
        driver.quit()


def key_frames(page, keys, runs):
    page.driver.set_script_timeout(30)
    # One key first, so that what runs only once (the first call's compilation) is not counted.
    page.driver.execute_async_script(KEY_TO_FRAME, keys[-1])
    times = []
    for i in range(runs):
        times.append(page.driver.execute_async_script(KEY_TO_FRAME, keys[i % len(keys)]))
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--site", default=web_harness.SITE)
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    reason = web_harness.missing()
    if reason:
        sys.exit(reason)

    sizes = served_sizes(args.site)
    total = sum(sizes.values())
    print("site as served: %d bytes in %d files (goal: at most 2 MB)" % (total, len(sizes)))
    for name, size in sizes.items():
        if name.endswith(".wasm"):
            print("  %-14s %8d bytes (goal: at most 1 MB)" % (name, size))

    site = web_harness.Site(args.site)
    try:
        starts = [first_menu_ms(site) for _ in range(5)]
        print("navigation to the first menu, cold cache: median %.0f ms, worst %.0f ms "
              "(goal: at most %d ms, the %d ms of opening steps and 1 s)"
              % (statistics.median(starts), max(starts), DESIGNED_MS + 1000, DESIGNED_MS))

        driver = web_harness.browser()
        try:
            page = web_harness.Page(driver, site.url, "mirlant")
            page.wait_for_text(HINT)
            moves = key_frames(page, ["ArrowDown", "ArrowUp"], args.runs)
            print("key to frame, menu move: median %.1f ms, worst %.1f ms (goal: at most 16 ms)"
                  % (statistics.median(moves), max(moves)))
            page.press("1")
            for box, answers in enumerate([["1"], ["1"], ["3"], ["2"], ["4"], ["1"],
                                           ["100", "1", "2"]]):
                page.wait_for_text("%d. " % (box + 1))
                for answer in answers:
                    page.press(answer, "Enter")
            page.wait_for_text("Confirm Your Choices")
            page.press("Enter")
            page.wait_for_text(SCROLL_HINT)
            scrolls = key_frames(page, ["PageDown", "PageUp"], args.runs)
            print("key to frame, report scroll: median %.1f ms, worst %.1f ms "
                  "(goal: at most 16 ms)" % (statistics.median(scrolls), max(scrolls)))
        finally:
            driver.quit()
    finally:
        site.close()


if __name__ == "__main__":
    main()
