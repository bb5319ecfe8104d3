# SPDX-License-Identifier: GPL-3.0-or-later
"""Settings files far larger than the program's own, under a fake clock:

1. 50 MB settings files (an alarm, then 100,000 small sections and a long
   value a script left there, or small sections all the way): the alarm
   due 10 s after start still comes up within a few seconds of its time.
2. A settings file over 64 MB: refused at start-up with a message box that
   says why, the program runs on without alarms, and the file is never
   written, not even at exit.
"""
import os
import time

from harness import Desktop, assert_alive, run_test, wait_for

TITLE = "Meep! Meep! Meep!"
MESSAGE = "Still on time under 50 MB"
START = "2024-03-05 08:59:50"
SECONDS_TO_ALARM = 10.0
# The reminder test allows one second; reading a large file at start-up may
# take some of the CPU of a loaded machine (before the fix it took minutes).
LATEST_SECONDS = 3.0
BIG = 50 * 1024 * 1024
LIMIT = 64 * 1024 * 1024
SECTIONS = 100_000


def big_settings(sections):
    """The alarm, sections small sections a script left, then a long value
    up to 50 MB (or more small sections, when sections is None)."""
    head = ["[Settings]", "Alarm%20count=1", "", "[Alarms]"]
    for key, value in (("Time", "2024/03/05-09:00"), ("Disp", "2024/03/05-09:00"),
                       ("Options", "FFFXX!0!1"), ("Message", MESSAGE)):
        head.append(f"Alarm%20001%20{key}={value}")
    text = "\n".join(head) + "\n"
    small = BIG // len("\n[S0000000]\nk=v\n") if sections is None else sections
    text += "".join(f"\n[S{i:07d}]\nk=v\n" for i in range(1, small + 1))
    if sections is None:
        return text.encode()
    text += "\n[Script]\nblob="
    return (text + "x" * (BIG - len(text) - 1) + "\n").encode()


def box_saying(d, pid, needle):
    for _, _, win in d.windows(pid):
        if any(needle in t for t in d.texts(win)):
            return win
    return None


def alarm_on_time_under_a_big_file(d, sections):
    path = d.write_settings_text("")
    with open(path, "wb") as f:
        f.write(big_settings(sections))
    launched = time.monotonic()
    app = d.launch(faketime=START)
    win = d.find_window(TITLE, timeout=SECONDS_TO_ALARM + 30, pid=app.pid)
    late = time.monotonic() - launched - SECONDS_TO_ALARM
    print(f"reminder seen {late:+.2f}s after 09:00:00 with a {os.path.getsize(path)} byte file")
    assert late <= LATEST_SECONDS, f"reminder came up {late:.2f}s after 09:00:00"
    assert MESSAGE in d.texts(win), d.texts(win)
    assert_alive(app)
    d.terminate(app)


def oversized_file_refused_and_kept(d):
    path = d.write_settings_text("[Settings]\nAlarm%20count=1\n")
    with open(path, "r+b") as f:
        f.truncate(LIMIT + 1)  # sparse: no disk needed
    before = os.stat(path)
    app = d.launch(faketime=START)
    box = wait_for(lambda: box_saying(d, app.pid, "is larger than 64 MB"), 30,
                   "the refusal of the oversized settings file")
    texts = " ".join(d.texts(box))
    print("refusal shown:", texts)
    assert f"The settings file {path} is larger than 64 MB ({LIMIT + 1} bytes)" in texts, texts
    assert "nothing will be saved over it" in texts, texts
    d.press(box, "OK")
    d.wait_tray_icon(timeout=30)
    assert_alive(app)
    d.terminate(app)
    after = os.stat(path)
    assert (after.st_size, after.st_mtime_ns, after.st_ino) == (
        before.st_size, before.st_mtime_ns, before.st_ino), "the settings file was written"
    assert not os.path.exists(path + ".bad")


def test_big_settings():
    with Desktop() as d:
        oversized_file_refused_and_kept(d)
        alarm_on_time_under_a_big_file(d, SECTIONS)
        # About 3.3 million sections: kept as places in the file, not parsed.
        alarm_on_time_under_a_big_file(d, None)


if __name__ == "__main__":
    run_test(test_big_settings)
