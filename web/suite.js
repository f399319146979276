// The page's side of the suite's browser build: the terminal emulator the program draws in, the
// keys and mouse turned into the program's events, the tones, the print file and the text mirror
// for screen readers. The program's back end (screen/web) calls the Module.suite* functions.
//
// Hooks for tests and tools, on window:
//   suiteScreenText()    the 25 rows of the screen joined by newlines
//   suiteScreenColours() the 25 rows as arrays of 80 [foreground, background, blink] cells,
//                        the colours as "#rrggbb"
//   suiteFile(name)      a file of the page's file system (mirlant.prn, vanto.prn) as a string
//                        with one character per byte, or null when there is none
//   suiteSettled()       true while the program waits for the user (or has ended) and
//                        everything it sent is on the screen
//   suiteTones           every tone played: {frequency, duration, start, end} (duration in
//                        hundredths of a second as asked, start and end in page milliseconds)
//   suiteEnded           the program's exit code once it has ended, else null
window.Module = window.Module || {};
(function () {
    "use strict";

    const programs = {
        mirlant: { title: "mirlant, the statistics consultant",
                   files: ["mirlant.txt", "mirlant.hlp", "mirlant.inx"], print: "mirlant.prn" },
        vanto: { title: "vanto, random numbers for research", files: [], print: "vanto.prn" },
        ornex: { title: "ornex, the tutorial of the statistics consultant", files: [],
                 print: null },
    };
    const name = Object.keys(programs).find((n) => location.search === "?" + n) || "mirlant";
    const program = programs[name];
    document.title = program.title;
    for (const link of document.querySelectorAll("nav a")) {
        if (link.getAttribute("href") === "?" + name) link.setAttribute("aria-current", "page");
    }

    const notice = document.getElementById("notice");
    function tell(text) {
        notice.textContent = text;
        notice.hidden = false;
    }
    if (typeof WebAssembly !== "object") {
        tell("This page needs a browser that runs WebAssembly, which this one does not. " +
             "Any current version of Firefox, Chrome, Edge or Safari does.");
        return;
    }

    // The PC's sixteen text colours, in the terminal's order of colour numbers (red before
    // blue): the program's colours arrive as these numbers.
    const pcColours = ["#000000", "#aa0000", "#00aa00", "#aa5500", "#0000aa", "#aa00aa",
                       "#00aaaa", "#aaaaaa", "#555555", "#ff5555", "#55ff55", "#ffff55",
                       "#5555ff", "#ff55ff", "#55ffff", "#ffffff"];
    const themeNames = ["black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"];
    const theme = { background: "#000000", foreground: "#aaaaaa", cursor: "#aaaaaa",
                    cursorAccent: "#000000" };
    themeNames.forEach((n, i) => {
        theme[n] = pcColours[i];
        theme["bright" + n[0].toUpperCase() + n.slice(1)] = pcColours[i + 8];
    });

    const rows = 25;
    const cols = 80;
    const term = new Terminal({
        cols, rows, theme, scrollback: 0, cursorBlink: true, customGlyphs: true,
        fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
        fontSize: 16, lineHeight: 1, letterSpacing: 0, allowProposedApi: true,
        drawBoldTextInBrightColors: false,
    });
    const screenElement = document.getElementById("screen");
    term.open(screenElement);
    term.loadAddon(new CanvasAddon.CanvasAddon());
    term.textarea.setAttribute("aria-label", program.title + ": the program's screen");

    // The screen as large as the window allows, always 80 x 25 cells.
    function fit() {
        const area = document.getElementById("screen-area");
        const width = area.clientWidth;
        // Below the screen: the help line and its margins.
        const below = document.getElementById("below");
        const margins = 2 * parseFloat(getComputedStyle(below).marginTop);
        const height = window.innerHeight - area.getBoundingClientRect().top -
                       below.offsetHeight - margins - 8;
        for (let i = 0; i < 3; ++i) {
            const shown = screenElement.querySelector(".xterm-screen");
            if (!shown || shown.offsetWidth === 0) return;
            const scale = Math.min(width / shown.offsetWidth, height / shown.offsetHeight);
            const size = Math.max(6, Math.floor(term.options.fontSize * scale * 2) / 2);
            if (size === term.options.fontSize) break;
            term.options.fontSize = size;
        }
    }
    let fitTimer = null;
    window.addEventListener("resize", () => {
        clearTimeout(fitTimer);
        fitTimer = setTimeout(fit, 50);
    });

    // Events for the program, packed as its back end reads them: 0 none, else the kind in bits
    // 24 and up (1 key, 2 mouse), a key's code in the low 16 bits, a mouse action in bits 20-23,
    // its button in 16-19, its row in 8-15 and its column in 0-7.
    const kKey = 1 << 24;
    const kMouse = 2 << 24;
    const events = [];
    let wake = null;
    let waitingForUser = false;
    function post(packed) {
        events.push(packed);
        if (wake) wake();
    }
    Module.suiteTakeEvent = () => (events.length ? events.shift() : 0);
    Module.suiteWaitEvent = (timeoutMs) => new Promise((resolve) => {
        let timer = null;
        waitingForUser = timeoutMs < 0;
        wake = () => {
            wake = null;
            waitingForUser = false;
            if (timer !== null) clearTimeout(timer);
            resolve();
        };
        if (timeoutMs >= 0) timer = setTimeout(wake, timeoutMs);
    });
    Module.suiteDiscardEvents = () => {
        events.length = 0;
    };

    // The program's key codes: a character's own code, the negated PC scan code of the others.
    const namedKeys = { ArrowUp: -72, ArrowDown: -80, ArrowLeft: -75, ArrowRight: -77,
                        Home: -71, End: -79, PageUp: -73, PageDown: -81, Insert: -82,
                        Delete: -83, Enter: 13, Escape: 27, Backspace: 8 };
    function keyCode(ev) {
        const key = ev.key;
        if (ev.metaKey) return null;
        if (ev.altKey) return key === "F1" ? -104 : null;
        if (ev.ctrlKey) return key === "Home" ? -119 : key === "End" ? -117 : null;
        const f = /^F([1-9]|10)$/.exec(key);
        if (f) return -58 - Number(f[1]);
        if (key === "Tab") return ev.shiftKey ? -15 : 9;
        if (key in namedKeys) return namedKeys[key];
        if (key.length === 1 && key >= " " && key <= "~") return key.charCodeAt(0);
        return null;
    }
    // Every key the program knows is the program's while the screen has the focus: the
    // browser's own use of F1, Tab, Backspace or the arrows does not happen.
    term.attachCustomKeyEventHandler((ev) => {
        if (ev.type !== "keydown") return false;
        const code = keyCode(ev);
        if (code === null) return false;
        ev.preventDefault();
        ev.stopPropagation();
        startAudio();
        post(kKey | (code & 0xFFFF));
        return false;
    });

    const kPress = 0, kRelease = 1, kWheelUp = 3, kWheelDown = 4;
    const kNoButton = 3;
    function cellAt(ev) {
        const box = screenElement.querySelector(".xterm-screen").getBoundingClientRect();
        const col = Math.floor((ev.clientX - box.left) * cols / box.width);
        const row = Math.floor((ev.clientY - box.top) * rows / box.height);
        return { row: Math.min(rows - 1, Math.max(0, row)), col: Math.min(cols - 1, Math.max(0, col)) };
    }
    function postMouse(action, button, ev) {
        const at = cellAt(ev);
        post(kMouse | (action << 20) | (button << 16) | (at.row << 8) | at.col);
    }
    screenElement.addEventListener("mousedown", (ev) => {
        if (ev.button > 2) return;
        startAudio();
        postMouse(kPress, ev.button, ev);
        term.focus();
        ev.preventDefault();
    }, true);
    screenElement.addEventListener("mouseup", (ev) => {
        if (ev.button <= 2) postMouse(kRelease, ev.button, ev);
    }, true);
    screenElement.addEventListener("wheel", (ev) => {
        if (ev.deltaY === 0) return;
        postMouse(ev.deltaY < 0 ? kWheelUp : kWheelDown, kNoButton, ev);
        ev.preventDefault();
    }, { capture: true, passive: false });

    // Tones: a square wave at the asked frequency while the speaker is on. Browsers let a page
    // sound only after the user's first key or click, which starts the audio.
    let audio = null;
    let oscillator = null;
    window.suiteTones = [];
    function startAudio() {
        if (!audio && typeof AudioContext === "function") audio = new AudioContext();
        if (audio && audio.state === "suspended") audio.resume();
    }
    function speaker(frequency) {
        if (!audio) return null;
        const wave = audio.createOscillator();
        wave.type = "square";
        wave.frequency.value = frequency;
        const gain = audio.createGain();
        gain.gain.value = 0.06;
        wave.connect(gain).connect(audio.destination);
        wave.start();
        return wave;
    }
    Module.suiteToneOn = (frequency, duration) => {
        Module.suiteToneOff();
        window.suiteTones.push({ frequency, duration, start: performance.now(), end: null });
        oscillator = speaker(frequency);
    };
    Module.suiteToneOff = () => {
        const last = window.suiteTones[window.suiteTones.length - 1];
        if (last && last.end === null) last.end = performance.now();
        if (oscillator) oscillator.stop();
        oscillator = null;
    };
    Module.suiteBell = () => {
        const wave = speaker(750);
        if (wave) wave.stop(audio.currentTime + 0.1);
    };

    // Output, and what follows each frame: the text mirror and the print file's panel.
    let pendingWrites = 0;
    let afterFrame = null;
    Module.suiteWrite = (bytes) => {
        ++pendingWrites;
        term.write(bytes, () => {
            --pendingWrites;
            if (afterFrame === null) afterFrame = requestAnimationFrame(frameShown);
        });
    };
    const mirror = document.getElementById("screen-text");
    let fitted = false;
    function frameShown() {
        afterFrame = null;
        if (!fitted) {
            fitted = true;
            fit();
        }
        window.suiteLastPaint = performance.now();
        mirror.textContent = screenText();
        showPrintFile();
    }

    function screenText() {
        const buffer = term.buffer.active;
        const lines = [];
        for (let y = 0; y < rows; ++y) lines.push(buffer.getLine(y).translateToString(false, 0, cols));
        return lines.join("\n");
    }
    function colourOf(mode, value, isDefault, fallback) {
        if (isDefault) return fallback;
        if (mode === "rgb") return "#" + value.toString(16).padStart(6, "0");
        return value < 16 ? pcColours[value] : fallback;
    }
    window.suiteScreenText = screenText;
    window.suiteScreenColours = () => {
        const buffer = term.buffer.active;
        const cell = buffer.getNullCell();
        const shown = [];
        for (let y = 0; y < rows; ++y) {
            const line = buffer.getLine(y);
            const row = [];
            for (let x = 0; x < cols; ++x) {
                line.getCell(x, cell);
                row.push([
                    colourOf(cell.isFgRGB() ? "rgb" : "palette", cell.getFgColor(),
                             cell.isFgDefault(), theme.foreground),
                    colourOf(cell.isBgRGB() ? "rgb" : "palette", cell.getBgColor(),
                             cell.isBgDefault(), theme.background),
                    cell.isBlink() !== 0,
                ]);
            }
            shown.push(row);
        }
        return shown;
    };
    window.suiteSettled = () => (waitingForUser || window.suiteEnded !== null) &&
                                events.length === 0 && pendingWrites === 0 && afterFrame === null;
    window.suiteEnded = null;

    function fileBytes(file) {
        try {
            return Module.FS.readFile(file);
        } catch (e) {
            return null;
        }
    }
    window.suiteFile = (file) => {
        const bytes = fileBytes(file);
        if (bytes === null) return null;
        let text = "";
        for (let i = 0; i < bytes.length; i += 8192) {
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
        }
        return text;
    };

    // The print file: offered as a download, shown as text, handed to the browser's printing.
    const cp437High = "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐" +
                      "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
    function printedText(bytes) {
        let text = "";
        for (const b of bytes) {
            if (b === 13) continue;
            text += b < 128 ? String.fromCharCode(b) : cp437High[b - 128];
        }
        return text;
    }
    const printPanel = document.getElementById("print-file");
    const printView = document.getElementById("print-text");
    const showButton = document.getElementById("print-show");
    let printedSize = -1;
    function showPrintFile() {
        if (!program.print) return;
        const bytes = fileBytes(program.print);
        const size = bytes === null ? -1 : bytes.length;
        if (size === printedSize) return;
        printedSize = size;
        printPanel.hidden = size < 0;
        if (size < 0) return;
        document.getElementById("print-name").textContent = program.print;
        document.getElementById("print-size").textContent = String(size);
        printView.textContent = printedText(bytes);
    }
    showButton.addEventListener("click", () => {
        printView.hidden = !printView.hidden;
        showButton.setAttribute("aria-expanded", String(!printView.hidden));
        showButton.textContent = printView.hidden ? "Show" : "Hide";
    });
    document.getElementById("print-download").addEventListener("click", () => {
        const bytes = fileBytes(program.print);
        if (bytes === null) return;
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
        link.download = program.print;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    });
    document.getElementById("print-print").addEventListener("click", () => window.print());

    Module.suiteEnded = (code) => {
        window.suiteEnded = code;
        tell(name + " has ended. Reload the page to start it again.");
    };
    Module.print = (text) => console.log(text);
    Module.printErr = (text) => console.warn(text);

    // The program's data files are in its file system before it starts, the text before its
    // index, so that the index is not older than the text.
    const loading = program.files.map((file) => fetch(file).then((response) => {
        if (!response.ok) throw new Error(file + ": " + response.status);
        return response.arrayBuffer();
    }));
    Promise.all(loading).then((contents) => {
        Module.preRun = [() => {
            program.files.forEach((file, i) => Module.FS.writeFile(file, new Uint8Array(contents[i])));
        }];
        const script = document.createElement("script");
        script.src = name + ".js";
        script.onerror = () => tell("The program could not be loaded: " + name + ".js");
        document.body.appendChild(script);
    }).catch((error) => tell("The program's files could not be loaded (" + error.message + ")."));

    fit();
    term.focus();
    screenElement.addEventListener("click", () => term.focus());
})();
