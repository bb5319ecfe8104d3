# SPDX-License-Identifier: GPL-3.0-or-later
"""Waiting, failing and reporting: what every e2e module and test shares."""

import contextlib
import os
import subprocess
import sys
import time

DEFAULT_TIMEOUT = 15.0
POLL = 0.05


class HarnessError(AssertionError):
    """A harness step failed or timed out; the message says which and why."""


def wait_for(predicate, timeout, what, interval=POLL):
    """Poll ``predicate`` until it returns something truthy; return that.

    Exceptions raised by the predicate count as "not yet"; the last one is
    quoted when the wait times out.
    """
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except HarnessError:
            raise
        except Exception as e:  # noqa: BLE001 - retried until the deadline
            last_error = e
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise HarnessError(f"timed out after {timeout:.1f}s waiting for {what}{detail}")
        time.sleep(interval)


def wait_exit(proc, timeout=DEFAULT_TIMEOUT):
    """Wait for ``proc`` to exit; return its exit code or fail on timeout."""
    try:
        return proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise HarnessError(f"{getattr(proc, 'label', 'process')} (pid {proc.pid}) "
                           f"still running after {timeout:.1f}s") from None


def assert_alive(proc, what="the program"):
    """Fail unless ``proc`` is still running."""
    code = proc.poll()
    if code is not None:
        log = ""
        with contextlib.suppress(Exception), open(proc.log_path, "rb") as f:
            log = "\n" + f.read()[-2000:].decode(errors="replace")
        raise HarnessError(f"{what} (pid {proc.pid}) exited with code {code}{log}")


def run_test(fn):
    """Run ``fn()`` as a script's main: print PASS/FAIL and set the exit code."""
    name = os.path.basename(sys.argv[0])
    try:
        fn()
    except Exception as e:  # noqa: BLE001 - report any failure plainly
        import traceback  # noqa: PLC0415
        traceback.print_exc()
        print(f"FAIL {name}: {e}", file=sys.stderr)
        sys.exit(1)
    print(f"PASS {name}")
