// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/qtsound.h"

#include <canberra.h>
#include <dlfcn.h>

#include <QApplication>
#include <QMetaObject>

#include "platform/linux/applicationid.h"

namespace dorvane {

namespace {

// libcanberra is opened with the first beep rather than linked: it brings
// its Ogg decoder and database libraries along, which would otherwise load
// with every start of the program.
struct Canberra {
    // Filled from the library by symbol name; load() hands the table out only when all five were
    // found.
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;

    static const Canberra* load() {
        // Built once, on the first call from any thread; a failed dlopen or dlsym is not tried
        // again, so later calls get nullptr for the rest of the run.
        static const Canberra kLoaded = [] {
            Canberra c;
            void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
            if (library == nullptr) {
                return c;
            }
            c.create = reinterpret_cast<decltype(c.create)>(dlsym(library, "ca_context_create"));
            c.destroy = reinterpret_cast<decltype(c.destroy)>(dlsym(library, "ca_context_destroy"));
            c.changeProps = reinterpret_cast<decltype(c.changeProps)>(
                dlsym(library, "ca_context_change_props"));
            c.open = reinterpret_cast<decltype(c.open)>(dlsym(library, "ca_context_open"));
            c.play = reinterpret_cast<decltype(c.play)>(dlsym(library, "ca_context_play"));
            return c;
        }();
        const bool complete = kLoaded.create && kLoaded.destroy && kLoaded.changeProps &&
                              kLoaded.open && kLoaded.play;
        return complete ? &kLoaded : nullptr;
    }
};

// The X bell, rung on the GUI thread where Qt's display connection lives.
void ringXBell() {
    // With no application object there is no GUI thread to ring on, and no bell sounds.
    if (qApp != nullptr) {
        // Queued because this runs on the sound thread, while the beep must run where Qt's display
        // connection lives.
        QMetaObject::invokeMethod(
            qApp, [] { QApplication::beep(); }, Qt::QueuedConnection);
    }
}

}  // namespace

QtSound::~QtSound() {
    // Only joinable when some beep has started the thread; otherwise there is nothing to stop.
    if (thread_.joinable()) {
        // Requesting the stop also wakes the stop_token wait in serve(), which then ends once the
        // queue is empty.
        thread_.request_stop();
        wake_.notify_all();
        thread_.join();
    }
}

void QtSound::beepDefault() {
    enqueue({QStringLiteral("bell"), {}});
}

void QtSound::beepExclamation() {
    enqueue({QStringLiteral("dialog-warning"), {}});
}

void QtSound::beepReminder(bool important) {
    enqueue({QStringLiteral("alarm-clock-elapsed"),
             important ? QStringLiteral("dialog-warning") : QStringLiteral("bell")});
}

void QtSound::enqueue(Request request) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(request));
        // Started under the lock, so two beeps at once cannot both start a thread.
        if (!thread_.joinable()) {
            thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
        }
    }
    wake_.notify_one();
}

void QtSound::serve(const std::stop_token& stop) {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            // Returns false only when a stop is asked and nothing is queued, so beeps already
            // queued are still played before the thread ends.
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) {
                break;
            }
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        // For beepReminder(true), "alarm-clock-elapsed" is tried, then "dialog-warning", then the
        // X bell; beepDefault's empty fallback goes straight from "bell" to the X bell.
        const bool played =
            play(request.event) || (!request.fallback.isEmpty() && play(request.fallback));
        if (!played) {
            ringXBell();
        }
    }
    // Destroyed on the thread that made it; load() is not null here, as a context exists only
    // after it succeeded.
    if (context_ != nullptr) {
        Canberra::load()->destroy(context_);
        context_ = nullptr;
    }
}

// A context that lost its server is dropped and made afresh on the next
// beep, so a sound server started later is found.
bool QtSound::play(const QString& event) {
    const Canberra* ca = Canberra::load();
    if (ca == nullptr) {
        return false;
    }
    if (context_ == nullptr) {
        if (ca->create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        // The property list is variadic name/value pairs ended by nullptr.
        ca->changeProps(context_, CA_PROP_APPLICATION_NAME, "Dorvane", CA_PROP_APPLICATION_ID,
                        kApplicationId, nullptr);
        if (ca->open(context_) != CA_SUCCESS) {
            ca->destroy(context_);
            context_ = nullptr;
            return false;
        }
    }
    const QByteArray id = event.toUtf8();
    const int result = ca->play(context_, 0, CA_PROP_EVENT_ID, id.constData(), CA_PROP_MEDIA_ROLE,
                                "event", nullptr);
    // Other errors keep the context: only a lost server or a broken state makes it unusable for
    // later beeps.
    if (result == CA_ERROR_DISCONNECTED || result == CA_ERROR_STATE) {
        ca->destroy(context_);
        context_ = nullptr;
    }
    // Any failure returns false, so serve() moves on to the fallback or the X bell.
    return result == CA_SUCCESS;
}

}  // namespace dorvane
