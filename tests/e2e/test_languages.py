# SPDX-License-Identifier: GPL-3.0-or-later
"""Dorvane in the user's language: the installed program started with
LANG=de_DE.UTF-8 shows its tray menu in German, --open still takes the
English window name, and the command line's refusal of an impossible date
is German whether the running copy or the command line itself gives it,
and so is the reminder of an alarm that comes due;
under LANG=fr_FR.UTF-8 the menu, --help and a refusal are French; LANG=C
and a language without a catalogue show the English menu and refusal.
One language a run (argv[1]): one desktop a process."""
import subprocess
import sys

from harness import TRAY_PATHS, Desktop, run_test, wait_exit, wait_for, window_tree

MENUS = {
    "de_DE.UTF-8": ["Alarme...", "Alarm hinzufügen...", "Erinnerung in", "Werkzeuge",
                    "Für wichtige Alarme wecken", "Hilfe", "Über Dorvane", "Dorvane beenden"],
    "C": ["Alarms...", "Add an alarm...", "Remind me in", "Utilities", "Wake for important alarms",
          "Help", "About Dorvane", "Exit Dorvane"],
}
MENUS["xx_XX.UTF-8"] = MENUS["C"]  # no catalogue: English
MENUS["fr_FR.UTF-8"] = ["Alarmes...", "Ajouter une alarme...", "Me rappeler dans", "Utilitaires",
                        "Réveiller pour les alarmes importantes", "Aide", "À propos de Dorvane",
                        "Quitter Dorvane"]
NO_DATE = {
    "de_DE.UTF-8": "dorvane: Ein Datum 2099-02-30 gibt es nicht.\n",
    "fr_FR.UTF-8": "dorvane: La date 2099-02-30 n'existe pas.\n",
    "C": "dorvane: There is no such date as 2099-02-30.\n",
}
NO_DATE["xx_XX.UTF-8"] = NO_DATE["C"]
REMINDER = {"de_DE.UTF-8": "Piep! Piep! Piep!", "fr_FR.UTF-8": "Bip\u00a0! Bip\u00a0! Bip\u00a0!",
            "C": "Meep! Meep! Meep!", "xx_XX.UTF-8": "Meep! Meep! Meep!"}
# The program starts under a fake clock long enough before an alarm's
# minute for the menu and command line checks to come first.
START = "2024-03-05 08:59:25"
ALARM = {"Settings": {"Alarm count": "1"},
         "Alarms": {"Alarm 001 Time": "2024/03/05-09:00", "Alarm 001 Disp": "2024/03/05-09:00",
                    "Alarm 001 Options": "FFFXX!1!1", "Alarm 001 Message": "Tee"}}


SPLASH_SIZE = (225, 178)


def splash_gone(d):
    return not [w for w in window_tree(d.display).walk()
                if "dorvane" in (c.lower() for c in w.wm_class) and (w.w, w.h) == SPLASH_SIZE]


def click_icon(d, button):
    d.xdotool("mousemove", "0", "500")
    d.click_tray(button)


def cli(d, env, *args):
    return subprocess.run([d.binary, *args], env={**d.env, **env}, capture_output=True,
                          text=True, timeout=60, check=False)


def check_refusal(d, env, lang, who):
    refused = cli(d, env, "--add", "2099-02-30 08:00", "x")
    assert (refused.returncode, refused.stderr) == (2, NO_DATE[lang]), \
        f"{lang}, {who}: {refused.returncode} {refused.stderr!r}"


def check_language(lang):
    with Desktop(tray=TRAY_PATHS["xembed"]) as d:
        env = {"LANG": lang, "LC_ALL": "", "LC_MESSAGES": "", "LANGUAGE": ""}
        d.write_settings(ALARM)
        app = d.launch(env=env, faketime=START)
        d.wait_tray_icon(timeout=30)
        wait_for(lambda: splash_gone(d), 20, "the splash to close")
        d.wait_icon_settled()
        click_icon(d, 3)
        items = d.menu_items(pid=app.pid)
        assert [name for name, _ in items] == MENUS[lang], f"{lang}: tray menu {items}"
        d.key("Escape")
        d.wait_menu_closed()
        check_refusal(d, env, lang, "the running copy")
        if lang.startswith("de"):
            # Scripts name windows in English whatever the program speaks.
            opened = cli(d, env, "--open", "number-conversions")
            assert opened.returncode == 0, f"--open: {opened.returncode} {opened.stderr}"
            d.find_window("Zahlenumrechnung", pid=app.pid)
        d.find_window(REMINDER[lang], timeout=60, pid=app.pid)
        app.terminate()
        wait_exit(app, timeout=15)
        check_refusal(d, env, lang, "no copy running")
        if lang.startswith("fr"):
            shown = cli(d, env, "--help")
            assert shown.returncode == 0 and shown.stdout.startswith(
                "Usage\u00a0: dorvane [COMMANDE]\n"), f"--help: {shown.stdout!r}"


if __name__ == "__main__":
    run_test(lambda: check_language(sys.argv[1]))
