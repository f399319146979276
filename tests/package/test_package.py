"""The suite as a distribution takes it and as a user installs it: the Debian package checked by
lintian and its dependencies, the RPM beside it, the bash completion found where bash-completion
looks and the zsh completion in an interactive zsh, and an install into a prefix named by the manual pages and --help, then uninstalled."""

import glob
import gzip
import os
import pty
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

PACKAGE_TREE = os.environ.get("PACKAGE_TREE", "")
PREFIX_TREE = os.environ.get("PREFIX_TREE", "")
PREFIX = os.environ.get("PREFIX", "")
SOURCE_DIR = os.environ.get("SUITE_SOURCE_DIR", "")
PROGRAMS = ["mirlant", "vanto", "ornex"]

# Every file of the package but its directories: programs, data, the index the install writes,
# pages, the copyright file and changelog, and the shells' completion (two links to one script).
PACKAGE_FILES = {
    "/usr/bin/mirlant", "/usr/bin/vanto", "/usr/bin/ornex",
    "/usr/share/mirlant/mirlant.txt", "/usr/share/mirlant/mirlant.hlp",
    "/usr/share/mirlant/mirlant.inx",
    "/usr/share/man/man1/mirlant.1.gz", "/usr/share/man/man1/vanto.1.gz",
    "/usr/share/man/man1/ornex.1.gz",
    "/usr/share/doc/mirlant/copyright", "/usr/share/doc/mirlant/changelog.gz",
    "/usr/share/bash-completion/completions/mirlant",
    "/usr/share/bash-completion/completions/vanto",
    "/usr/share/bash-completion/completions/ornex",
    "/usr/share/zsh/vendor-completions/_mirlant",
}


def run(argv, **kwargs):
    return subprocess.run([str(a) for a in argv], capture_output=True, text=True, timeout=120,
                          **kwargs)


def only(pattern):
    found = glob.glob(os.path.join(PACKAGE_TREE, pattern))
    if len(found) != 1:
        raise RuntimeError(f"one {pattern} expected in {PACKAGE_TREE}, found {found}")
    return found[0]


def page_text(path):
    with gzip.open(path, "rt") as f:
        return f.read()


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.deb = only("mirlant_*.deb")
        cls.root = tempfile.mkdtemp(prefix="package_deb_")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, True)

    def test_lintian_finds_no_error_and_no_warning(self):
        checked = run(["lintian", "--pedantic", "--display-info", self.deb])
        tags = [line for line in checked.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(tags, [], checked.stdout + checked.stderr)
        self.assertEqual(checked.returncode, 0, checked.stderr)

    def test_the_control_names_the_shared_libraries_and_the_version(self):
        info = run(["dpkg-deb", "-I", self.deb]).stdout
        fields = dict(line.strip().split(": ", 1) for line in info.splitlines()
                      if line.startswith(" ") and ": " in line and not line.startswith("  "))
        self.assertEqual(fields["Version"], "1.01")
        depends = [d.split()[0] for d in fields["Depends"].split(", ")]
        for library in ["libc6", "libncursesw6", "libtinfo6", "libcups2"]:
            self.assertIn(library, depends)
        for program in PROGRAMS:
            needed = run(["readelf", "-d", os.path.join(self.root, "usr/bin", program)]).stdout
            self.assertIn("[libncursesw.so.6]", needed, program)
            self.assertIn("[libtinfo.so.6]", needed, program)

    def test_it_holds_the_suite_and_nothing_else(self):
        listed = run(["dpkg-deb", "-c", self.deb]).stdout.splitlines()
        files = {line.split()[5][1:] for line in listed if not line.startswith("d")}
        self.assertEqual(files, PACKAGE_FILES)

    def test_pages_and_help_name_the_folders_it_installs(self):
        for program in PROGRAMS:
            page = page_text(os.path.join(self.root, "usr/share/man/man1", program + ".1.gz"))
            self.assertIn("mirlant suite 1.01", page)
            self.assertNotIn("/usr/local", page)
        self.assertIn("/usr/share/mirlant",
                      page_text(os.path.join(self.root, "usr/share/man/man1/mirlant.1.gz")))
        shown = run([os.path.join(self.root, "usr/bin/mirlant"), "-h"])
        self.assertEqual(shown.returncode, 0)
        self.assertIn("  /usr/share/mirlant\n", shown.stdout)


class RpmPackage(unittest.TestCase):
    def test_it_holds_the_files_of_the_debian_package(self):
        rpm = only("mirlant-*.rpm")
        listed = run(["rpm", "-qpl", rpm])
        self.assertEqual(listed.returncode, 0, listed.stderr)
        # It owns its own folders, and none of the system's or the shells'.
        own_folders = {"/usr/share/mirlant", "/usr/share/doc/mirlant"}
        self.assertEqual(set(listed.stdout.split()), PACKAGE_FILES | own_folders)
        self.assertEqual(run(["rpm", "-qp", "--qf", "%{VERSION}", rpm]).stdout, "1.01")

    def test_it_requires_the_libraries_the_programs_link_and_load(self):
        required = run(["rpm", "-qpR", only("mirlant-*.rpm")]).stdout.splitlines()
        for library in ["libc.so.6()(64bit)", "libncursesw.so.6()(64bit)",
                        "libtinfo.so.6()(64bit)", "libcups.so.2()(64bit)"]:
            self.assertIn(library, required)


class Completion(unittest.TestCase):
    """The package's scripts: bash's loaded by bash-completion's own loader in a bash that is
    not interactive, zsh's in an interactive zsh, with a print spooler of three queues as
    lpstat -e lists them."""

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="package_completion_")
        subprocess.run(["dpkg-deb", "-x", only("mirlant_*.deb"), cls.root], check=True)
        cls.bin = os.path.join(cls.root, "fake-bin")
        os.mkdir(cls.bin)
        lpstat = os.path.join(cls.bin, "lpstat")
        with open(lpstat, "w") as f:
            f.write('#!/bin/sh\n[ "$1" = -e ] && printf "lab-laser\\nlab-colour\\ndesk\\n"\n')
        os.chmod(lpstat, 0o755)
        cls.files = os.path.join(cls.root, "files")
        os.mkdir(cls.files)
        for name in ["runs.prn", "runs-old.prn", "report.txt"]:
            open(os.path.join(cls.files, name), "w").close()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, True)

    def complete(self, *words):
        """What the completion offers for the last word of words, the command first."""
        script = """
            source /usr/share/bash-completion/bash_completion
            __load_completion "$1" || exit 3
            COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
            spec=$(complete -p "$1"); function=${spec#*-F }; function=${function%% *}
            "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
            printf '%s\\n' "${COMPREPLY[@]}"
        """
        env = dict(os.environ, XDG_DATA_DIRS=os.path.join(self.root, "usr/share"),
                   PATH=self.bin + ":" + os.environ["PATH"], HOME=self.root)
        done = run(["bash", "--norc", "--noprofile", "-c", script, "bash"] + list(words),
                   env=env, cwd=self.files)
        self.assertEqual(done.returncode, 0, done.stderr)
        return sorted(filter(None, done.stdout.split("\n")))

    def test_each_program_offers_its_options(self):
        common = ["--colours=", "--help", "--no-mouse", "--version", "-h"]
        printing = ["--print-file", "--printer"]
        for program, own in [("mirlant", printing + ["--print", "--report"]),
                             ("vanto", printing + ["--csv", "--run"]),
                             ("ornex", [])]:
            self.assertEqual(self.complete(program, "-"), sorted(common + own), program)
        self.assertEqual(self.complete("vanto", "--r"), ["--run"])

    def test_values_of_the_options_that_take_them(self):
        for words, offered in [
                # "=" breaks words in bash, so --colours=r arrives as three words.
                (["ornex", "--colours", "=", ""], ["16", "256", "mono", "rgb"]),
                (["mirlant", "--colours", "=", "m"], ["mono"]),
                (["vanto", "--colours", "2"], ["256"]),
                (["mirlant", "--printer", "lab"], ["lab-colour", "lab-laser"]),
                (["vanto", "--printer", ""], ["desk", "lab-colour", "lab-laser"]),
                (["vanto", "--print-file", "runs"], ["runs-old.prn", "runs.prn"]),
                (["mirlant", "--report", ""], []),
                (["vanto", "--run", ""], [str(k) for k in range(1, 10)]),
                (["vanto", "--run", "7", "tr"], ["treatments="]),
        ]:
            self.assertEqual(self.complete(*words), offered, words)

    def test_zsh_lists_the_options_and_values_from_its_completion(self):
        for line, listed in [
                ("ornex --", ["--colours", "--help", "--no-mouse", "--version"]),
                ("mirlant --", ["--print-file", "--printer", "--report"]),
                ("mirlant --colours=", ["16", "256", "mono", "rgb"]),
                ("vanto --printer ", ["desk", "lab-colour", "lab-laser"]),
                ("vanto --run ", ["1  -- uniform integers", "9  -- digits"]),
        ]:
            shown = self.zsh_listing(line)
            for item in listed:
                self.assertIn(item, shown, line)
        self.assertNotIn("--printer", self.zsh_listing("ornex --"))

    def zsh_listing(self, line):
        """What an interactive zsh lists on two TABs after line, with the package's completion
        first in its fpath."""
        pid, fd = pty.fork()
        if pid == 0:
            os.chdir(self.files)
            os.execve(shutil.which("zsh"), ["zsh", "-f", "-i"],
                      {"TERM": "dumb", "HOME": self.root,
                       "PATH": self.bin + ":" + os.environ["PATH"]})
        try:
            folder = os.path.join(self.root, "usr/share/zsh/vendor-completions")
            os.write(fd, f"PS1='ready> '; fpath=({folder} $fpath); autoload -U compinit; "
                         "compinit -u -D; echo set''up\n".encode())
            # The new prompt must be read too, or it would come with the echo of the line below
            # and pass for the prompt after the listing.
            setup = read_until(fd, b"setup")
            if b"ready> " not in setup[setup.find(b"setup"):]:
                read_until(fd, b"ready> ")
            os.write(fd, line.encode() + b"\t\t")
            # The listing ends where zsh shows the prompt and the line again.
            return read_until(fd, b"ready> " + line.encode()).decode(errors="replace")
        finally:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            os.close(fd)


def read_until(fd, text, timeout=30.0):
    out = b""
    end = time.monotonic() + timeout
    while text not in out and time.monotonic() < end:
        if select.select([fd], [], [], 0.1)[0]:
            try:
                out += os.read(fd, 4096)
            except OSError:
                break
    return out


class InstallIntoPrefix(unittest.TestCase):
    """The tree configured with the prefix PREFIX: installed there, then uninstalled."""

    def files_under(self, folder):
        return sorted(os.path.relpath(os.path.join(d, f), folder)
                      for d, _, names in os.walk(folder) for f in names)

    def test_the_pages_and_help_name_the_prefix_and_the_uninstall_leaves_none_of_its_files(self):
        shutil.rmtree(PREFIX, True)
        installed = run(["cmake", "--install", PREFIX_TREE])
        self.assertEqual(installed.returncode, 0, installed.stdout + installed.stderr)
        data = os.path.join(PREFIX, "share", "mirlant")
        with open(os.path.join(PREFIX_TREE, "install_manifest.txt")) as f:
            manifest = f.read().split()
        self.assertIn(os.path.join(data, "mirlant.inx"), manifest)
        self.assertEqual(sorted(os.path.relpath(p, PREFIX) for p in manifest),
                         self.files_under(PREFIX))

        page = page_text(os.path.join(PREFIX, "share/man/man1/mirlant.1.gz"))
        self.assertIn(data, page)
        self.assertNotIn("/usr/local", page)
        shown = run([os.path.join(PREFIX, "bin", "mirlant"), "--help"])
        self.assertIn("  " + data + "\n", shown.stdout)

        removed = run(["cmake", "--build", PREFIX_TREE, "--target", "uninstall"])
        self.assertEqual(removed.returncode, 0, removed.stdout + removed.stderr)
        self.assertEqual(self.files_under(PREFIX), [])
        self.assertFalse(os.path.exists(data))
        self.assertFalse(os.path.exists(os.path.join(PREFIX, "share", "doc", "mirlant")))


if __name__ == "__main__":
    unittest.main()
