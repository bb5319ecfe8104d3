# SPDX-License-Identifier: GPL-3.0-or-later
"""Dorvane.ini read and written by QSettings itself (PyQt6), so the tests
see the file exactly as the program does: escaped keys, quoted values,
typed ``@`` values and all."""

import os
import shutil
import tempfile


def _qsettings(path):
    # Imported late: only tests that touch the settings file pay for Qt.
    from PyQt6.QtCore import QSettings  # noqa: PLC0415
    return QSettings(path, QSettings.Format.IniFormat)


def _as_text(value):
    # Like the program's own reader: a hand-written list is its text.
    if isinstance(value, (list, tuple)):
        return ", ".join(str(v) for v in value)
    if isinstance(value, (bytes, bytearray)):
        return bytes(value).decode("utf-8", errors="replace")
    if value is None:
        return ""
    if hasattr(value, "data"):  # QByteArray
        return bytes(value.data()).decode("utf-8", errors="replace")
    return str(value)


def write_ini(path, sections):
    """Write {section: {key: value}} to ``path`` in QSettings' INI layout."""
    settings = _qsettings(path)
    settings.clear()
    for section, values in sections.items():
        settings.beginGroup(section)
        for key, value in values.items():
            settings.setValue(key, str(value))
        settings.endGroup()
    settings.sync()
    if settings.status() != settings.Status.NoError:
        raise OSError(f"cannot write settings file {path}: {settings.status()}")


def read_ini(path):
    """{section: {key: str}} of the INI file at ``path``.

    Read from a private copy: QSettings keeps parsed files in a cache keyed
    by path, and the program rewrites this one while a test watches it."""
    with tempfile.TemporaryDirectory(prefix="dorvane-ini-") as folder:
        copy = os.path.join(folder, "copy.ini")
        shutil.copyfile(path, copy)
        settings = _qsettings(copy)
        result = {}
        for section in settings.childGroups():
            settings.beginGroup(section)
            result[section] = {k: _as_text(settings.value(k)) for k in settings.childKeys()}
            settings.endGroup()
        top = settings.childKeys()
        if top:
            result.setdefault("General", {}).update(
                {k: _as_text(settings.value(k)) for k in top})
        return result


def format_ini(sections):
    """QSettings' INI text for {section: {key: value}}."""
    with tempfile.TemporaryDirectory(prefix="dorvane-ini-") as folder:
        path = os.path.join(folder, "out.ini")
        write_ini(path, sections)
        with open(path, encoding="utf-8") as f:
            return f.read()


def parse_ini(text):
    """{section: {key: str}} from QSettings INI text."""
    with tempfile.TemporaryDirectory(prefix="dorvane-ini-") as folder:
        path = os.path.join(folder, "in.ini")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return read_ini(path)


class SettingsFile:
    """The program's settings file in a Desktop's private home (needs
    ``self.dirs``)."""

    @property
    def settings_path(self):
        return os.path.join(self.dirs["config"], "Dorvane", "Dorvane.ini")

    @property
    def data_dir(self):
        """$XDG_DATA_HOME/Dorvane (may not exist yet)."""
        return os.path.join(self.dirs["data"], "Dorvane")

    def write_settings(self, sections):
        """Write Dorvane.ini from {'Settings': {...}, 'Alarms': {...}}."""
        os.makedirs(os.path.dirname(self.settings_path), exist_ok=True)
        write_ini(self.settings_path, sections)
        return self.settings_path

    def write_settings_text(self, text):
        """Write Dorvane.ini verbatim (for hand-edited, odd or broken files)."""
        os.makedirs(os.path.dirname(self.settings_path), exist_ok=True)
        with open(self.settings_path, "w", encoding="utf-8") as f:
            f.write(text)
        return self.settings_path

    def read_settings(self):
        """Dorvane.ini as {section: {key: str}}; {} when the file is missing."""
        try:
            return read_ini(self.settings_path)
        except FileNotFoundError:
            return {}
