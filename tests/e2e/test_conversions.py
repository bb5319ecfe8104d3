# SPDX-License-Identifier: GPL-3.0-or-later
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
# The defaults as the program writes them, byte for byte: Latin-1, CR LF.
DEFAULTS = [
    ("Centimetres to inches", " in", "#/2.54"), ("Centimetres to feet", " ft", "#/30.48"),
    ("Metres to yards", " yd", "#/0.914"), ("Kilometres to miles", " mi", "#/1.609"),
    ("Kilometres to nautical miles", " n.mi", "#/1.8532"),
    ("Inches to centimetres", " cm", "#*2.54"), ("Feet to centimetres", " cm", "#*30.48"),
    ("Yards to metres", " m", "#*0.914"), ("Miles to kilometres", " km", "#*1.609"),
    ("Nautical miles to kilometres", " km", "#*1.8532"),
    ("Square centimetres to square inches", " in\u00b2", "#/6.452"),
    ("Square metres to square feet", " ft\u00b2", "#/0.093"),
    ("Square kilometres to acres", " acre", "#/0.0040"),
    ("Square kilometres to square miles", " mi\u00b2", "#/2.590"),
    ("Square inches to square centimetres", " cm\u00b2", "#*6.452"),
    ("Square feet to square metres", " m\u00b2", "#*0.093"),
    ("Acres to square kilometres", " km\u00b2", "#*0.0040"),
    ("Square miles to square kilometres", " km\u00b2", "#*2.590"),
    ("Cubic centimetres to cubic inches", " in\u00b3", "#/16.39"),
    ("Cubic metres to cubic feet", " ft\u00b3", "#/0.0283"),
    ("Cubic metres to cubic yards", " yd\u00b3", "#/0.76"),
    ("Litres to gallons (imperial, British)", " gal", "#/4.546"),
    ("Litres to gallons (American)", " gal (us)", "#/3.785"),
    ("Cubic inches to cubic centimetres", " cm\u00b3", "#*16.39"),
    ("Cubic feet to cubic metres", " m\u00b3", "#*0.0283"),
    ("Cubic yards to cubic metres", " m\u00b3", "#*0.76"),
    ("Gallons (imperial, British) to litres", "l", "#*4.546"),
    ("Gallons (American) to litres", "l", "#*3.785"),
    ("Grams to ounces", " oz", "#/28.35"), ("Kilograms to pounds", " lb", "#/0.453"),
    ("Ounces to grams", "g", "#*28.35"), ("Pounds to kilograms", "kg", "#*0.453"),
    ("Celsius to fahrenheit", "F", "9/5*#+32"),
    ("Fahrenheit to celsius", "\u00b0C", "#-32*0.5555556"),
    ("Kilometres/hour to miles/hour", "mph", "#/80*50"),
    ("Miles/hour to kilometres/hour", "km/h", "#/50*80"),
]
EXPECTED = ('"conv-1a",36,219\r\n' + "".join(
    f'{i},"{name}","{unit}","{formula}"\r\n'
    for i, (name, unit, formula) in enumerate(DEFAULTS, 1))).encode("latin-1")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def check_damaged_file_reported_and_kept(d, app, conv):
    box = box_saying(d, app.pid, SPECIFIER, timeout=30)
    texts = " ".join(d.texts(box))
    assert f"The old file was kept as {conv}.bad." in texts, texts
    d.press(box, "OK")
    assert read(conv + ".bad") == DAMAGED
    data = wait_for(lambda: read(conv) if read(conv) != DAMAGED else None, 10,
                    "conv.dat to be rewritten")
    assert data == EXPECTED, f"conv.dat differs from the defaults: {data!r}"
    # The degree sign is one byte, 0xB0, and every line ends in CR LF.
    assert b'"\xb0C"' in data and data.count(b"\r\n") == 37 and data.count(b"\n") == 37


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
