# SPDX-License-Identifier: GPL-3.0-or-later
"""Files that are not what they seem, read by the installed program at start:
conv.dat as a named pipe, as a 9 MB file and as links out of the data folder
(to /dev/zero, to a file elsewhere, to nothing elsewhere), each beside a
gamma*.dat that links to a named pipe and one that links out of the data
folder. None of them may hang or exhaust the program, nor write through a
link out of the folder: each conv.dat is reported, moved aside as
conv.dat.bad unread (a link as the link) and replaced by the defaults, the
profiles are left out of the scan, and the icon docks. The profile outside
is the forced one: applying it two ticks after the start says where it
leads instead of opening it."""
import os
import stat

from harness import Desktop, assert_alive, run_test, wait_for
from test_conversions import EXPECTED, read
from test_shell import box_saying

TOO_LARGE = 9 * 1024 * 1024


def make_pipe(conv):
    os.mkfifo(conv)


def make_zero_link(conv):
    os.symlink("/dev/zero", conv)


def outside_file(conv):
    return os.path.join(os.path.dirname(os.path.dirname(conv)), "outside-conv")


def make_outside_link(conv):
    with open(outside_file(conv), "wb") as f:
        f.write(b"not ours")
    os.symlink(outside_file(conv), conv)


def make_dangling_link(conv):
    if os.path.exists(outside_file(conv)):
        os.remove(outside_file(conv))
    os.symlink(outside_file(conv), conv)


def outside_as_left(conv, make):
    """What make left outside the folder is as it was: not written over,
    not created."""
    if make is make_outside_link:
        return read(outside_file(conv)) == b"not ours"
    if make is make_dangling_link:
        return not os.path.lexists(outside_file(conv))
    return True


def make_large(conv):
    with open(conv, "wb") as f:
        f.write(b'"conv-1a",1,254\r\n1,"Big","x","#"\r\n'.ljust(TOO_LARGE, b" "))


OUTSIDE = "conv.dat leads outside Dorvane's data folder"
CASES = [
    (make_pipe, "is a named pipe, not a regular file.", stat.S_ISFIFO),
    (make_zero_link, OUTSIDE, stat.S_ISLNK),
    (make_outside_link, OUTSIDE, stat.S_ISLNK),
    (make_dangling_link, OUTSIDE, stat.S_ISLNK),
    (make_large, "is larger than 8388608 bytes, more than any conversions file holds.",
     stat.S_ISREG),
]


def hostile_profiles(data):
    """A profile that links to a named pipe, and one that leads out of the
    folder (to a pipe, so that opening it would hang the start)."""
    inside = os.path.join(data, "pipe")
    outside = os.path.join(os.path.dirname(data), "outside-pipe")
    for pipe in (inside, outside):
        if not os.path.exists(pipe):
            os.mkfifo(pipe)
    for name, target in (("gamma_pipe.dat", inside), ("gamma_out.dat", outside)):
        if not os.path.lexists(os.path.join(data, name)):
            os.symlink(target, os.path.join(data, name))


def start_with(d, make, ending, kind):
    data = d.data_dir
    conv = os.path.join(data, "conv.dat")
    for path in (conv, conv + ".bad"):
        if os.path.lexists(path):
            os.remove(path)
    make(conv)
    hostile_profiles(data)
    d.write_settings({"Settings": {"GammaProfile": "gamma_out.dat", "GammaForce": "True"}})
    app = d.launch()
    box = box_saying(d, app.pid, ending, timeout=30)
    texts = " ".join(d.texts(box))
    assert "Encountered the following error while loading conversions file:" in texts, texts
    assert f"The old file was kept as {conv}.bad." in texts, texts
    d.press(box, "OK")
    d.wait_tray_icon(timeout=30)
    box = box_saying(d, app.pid, "('gamma_out.dat') leads outside Dorvane's data folder",
                     timeout=30)
    d.press(box, "OK")
    assert_alive(app, "the program after the start")
    assert kind(os.lstat(conv + ".bad").st_mode), "conv.dat.bad is not what conv.dat was"
    wait_for(lambda: os.path.exists(conv) and read(conv) == EXPECTED, 10,
             "conv.dat to hold the defaults")
    assert not os.path.islink(conv), "conv.dat was written through the link"
    assert outside_as_left(conv, make), "a file outside the data folder was written"
    d.terminate(app)
    d.wait_tray_icon_gone(timeout=15)


def test_hostile_files():
    # One desktop for the whole test: the accessibility library binds to the
    # first bus it is shown.
    with Desktop() as d:
        os.makedirs(d.data_dir)
        for make, ending, kind in CASES:
            start_with(d, make, ending, kind)


if __name__ == "__main__":
    run_test(test_hostile_files)
