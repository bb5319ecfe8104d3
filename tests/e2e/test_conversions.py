"""Unit conversions in a real session: a damaged conv.dat is reported, kept
beside itself as conv.dat.bad and replaced by the defaults, written byte for
byte in Latin-1 with CR LF lines; the tray menu's Utilities > Conversions...
opens the window, "Inches to centimetres" on 10 reads "25.4 cm", and the copy
button leaves that text on the clipboard."""
import os
import subprocess
import time

from harness import Desktop, _name, _role, assert_alive, run_test, wait_for, walk
from test_alarmwindows import centre, click_icon
from test_shell import box_saying

SPECIFIER = "Conversion specifier check value is invalid, regenerating conversions file."
DAMAGED = b'"conv-2",1,254\r\n1,"My own","x","#*3"\r\n'
# The defaults as written: 37 CR LF lines, one byte per character.
HEADER = b'"conv-1a",36,219\r\n'
FIRST = b'1,"Centimetres to inches"," in","#/2.54"\r\n'
CUBIC_FEET = b'20,"Cubic metres to cubic feet"," ft\xb3","#/0.0283"\r\n'
CELSIUS = b'34,"Fahrenheit to celsius","\xb0C","#-32*0.5555556"\r\n'
LAST = b'36,"Miles/hour to kilometres/hour","km/h","#/50*80"\r\n'


def read(path):
    with open(path, "rb") as f:
        return f.read()


def check_damaged_file_reported_and_kept(d, app, conv):
    box = box_saying(d, app.pid, SPECIFIER, timeout=30)
    texts = " ".join(d.texts(box))
    assert f"The old file was kept as {conv}.bad." in texts, texts
    d.press(box, "OK")
    assert read(conv + ".bad") == DAMAGED
    data = wait_for(lambda: read(conv) if read(conv).startswith(HEADER) else None, 10,
                    "conv.dat to hold the defaults")
    lines = data.split(b"\r\n")
    assert lines[-1] == b"" and len(lines) == 38, f"{len(lines) - 1} CR LF lines"
    assert b"\n" not in data.replace(b"\r\n", b""), "a line ends in a bare LF"
    for expected in (FIRST, CUBIC_FEET, CELSIUS, LAST):
        assert expected in data, f"{expected!r} missing from conv.dat"
    assert data.count(b"\xb0") == 1 and b"\xc2" not in data, "not Latin-1"


def open_conversions(d, pid):
    click_icon(d, 3)
    d.click_menu("Utilities", pid=pid)
    d.click_menu("Conversions...", pid=pid)
    return d.find_window("Conversions", pid=pid)


def convert_inches(d, window):
    combo = wait_for(lambda: next((a for a in walk(window) if _role(a) == "combo box"), None),
                     10, "the list of conversions")
    d.click_at(*centre(combo))
    time.sleep(0.5)
    d.key("I")  # the list jumps to the first name starting with it
    d.key("Return")
    wait_for(lambda: _name(combo) == "Inches to centimetres", 10,
             f"Inches to centimetres chosen (the list shows {_name(combo)!r})")
    box = d.find_widget(window, "Input", roles=("text", "entry"))
    d.click_at(*centre(box))
    d.xdotool("type", "--delay", "50", "10")
    wait_for(lambda: "25.4 cm" in d.texts(window), 10,
             f"the result 25.4 cm (texts: {d.texts(window)})")


def clipboard(d):
    r = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=d.env,
                       capture_output=True, timeout=10)
    return r.stdout.decode("utf-8", "replace")


def test_conversions():
    with Desktop() as d:
        os.makedirs(d.data_dir)
        conv = os.path.join(d.data_dir, "conv.dat")
        with open(conv, "wb") as f:
            f.write(DAMAGED)
        app = d.launch()
        check_damaged_file_reported_and_kept(d, app, conv)
        d.wait_tray_icon(timeout=30)
        d.wait_icon_settled()

        window = open_conversions(d, app.pid)
        convert_inches(d, window)
        d.press(window, "Copy result to clipboard")
        wait_for(lambda: clipboard(d) == "25.4 cm", 10,
                 f"the clipboard to hold 25.4 cm (it holds {clipboard(d)!r})")
        d.press(window, "Done")
        d.wait_gone("Conversions", pid=app.pid)
        assert_alive(app, "the program after closing the window")


if __name__ == "__main__":
    run_test(test_conversions)
