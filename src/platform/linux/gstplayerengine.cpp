// SPDX-License-Identifier: GPL-3.0-or-later
// The player process's engine: GStreamer's playbin on a thread and GLib
// main context of its own, so loading plugins, finding a file's type,
// reaching the sound server and tearing a pipeline down never hold up the
// reading of the next command (a stop). Only this file speaks GStreamer.
#include "platform/linux/gstplayerengine.h"

#include <gst/gst.h>

#include <functional>
#include <memory>
#include <utility>

namespace dorvane::player {

namespace {

// playbin's flags: audio only, so a file with pictures (album art, a film)
// never starts a video decoder, and no soft volume, so playbin never reaches
// for the sound server's stream volume.
constexpr guint kPlayAudioOnly = 0x2;
// How often the fade-in steps the gain: fine enough to sound smooth.
constexpr guint kFadeStepMilliseconds = 40;

std::string describeTrackError(const GError* error) {
    if (error->domain == GST_RESOURCE_ERROR) {
        switch (error->code) {
            case GST_RESOURCE_ERROR_NOT_FOUND:
                return "the file is missing";
            case GST_RESOURCE_ERROR_OPEN_READ:
            case GST_RESOURCE_ERROR_READ:
            case GST_RESOURCE_ERROR_OPEN_READ_WRITE:
                return "the file cannot be read";
            default:
                break;
        }
    }
    if (error->domain == GST_STREAM_ERROR) {
        switch (error->code) {
            case GST_STREAM_ERROR_TYPE_NOT_FOUND:
            case GST_STREAM_ERROR_WRONG_TYPE:
                return "it is not a sound file";
            case GST_STREAM_ERROR_CODEC_NOT_FOUND:
                return "no decoder for its kind of sound is installed";
            case GST_STREAM_ERROR_DECODE:
            case GST_STREAM_ERROR_DEMUX:
            case GST_STREAM_ERROR_FORMAT:
                return "the file is damaged or not a sound file";
            default:
                break;
        }
    }
    if (error->domain == GST_CORE_ERROR && error->code == GST_CORE_ERROR_MISSING_PLUGIN) {
        return "no decoder for its kind of sound is installed";
    }
    return error->message != nullptr ? error->message : "GStreamer failed";
}

class GstEngine final : public Engine {
public:
    GstEngine(EngineListener* listener, const EngineIdentity& identity)
        : listener_(listener),
          applicationName_(identity.applicationName),
          applicationId_(identity.applicationId),
          iconName_(identity.iconName),
          context_(g_main_context_new()),
          loop_(g_main_loop_new(context_, FALSE)) {
        thread_ = g_thread_new("dorvane-player", &GstEngine::run, this);
    }

    ~GstEngine() override {
        post([this] {
            teardown();
            g_main_loop_quit(loop_);
        });
        g_thread_join(thread_);
        g_main_loop_unref(loop_);
        g_main_context_unref(context_);
    }

    GstEngine(const GstEngine&) = delete;
    GstEngine& operator=(const GstEngine&) = delete;
    GstEngine(GstEngine&&) = delete;
    GstEngine& operator=(GstEngine&&) = delete;

    void warmUp() override {
        post([this] {
            if (initialise()) {
                loadPlugins();
            }
        });
    }

    void play(unsigned serial, const Track& track) override {
        post([this, serial, track] { start(serial, track); });
    }

    void stop() override {
        post([this] {
            teardown();
            listener_->stopped();
        });
    }

private:
    static gpointer run(gpointer self) {
        auto* engine = static_cast<GstEngine*>(self);
        g_main_context_push_thread_default(engine->context_);
        g_main_loop_run(engine->loop_);
        g_main_context_pop_thread_default(engine->context_);
        return nullptr;
    }

    // Always queued, never run in the caller's thread (g_main_context_invoke
    // would run it on the spot whenever the context happened to be free).
    void post(std::function<void()> work) {
        GSource* source = g_idle_source_new();
        g_source_set_priority(source, G_PRIORITY_DEFAULT);
        g_source_set_callback(
            source,
            [](gpointer data) -> gboolean {
                (*static_cast<std::function<void()>*>(data))();
                return G_SOURCE_REMOVE;
            },
            new std::function<void()>(std::move(work)),
            [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
        g_source_attach(source, context_);
        g_source_unref(source);
    }

    bool initialise() {
        if (initialised_) {
            return true;
        }
        GError* error = nullptr;
        if (gst_init_check(nullptr, nullptr, &error) == FALSE) {
            initError_ = error != nullptr ? error->message : "GStreamer could not start";
            g_clear_error(&error);
            return false;
        }
        initialised_ = true;
        return true;
    }

    // The plugins every sound goes through, loaded ahead so that the first
    // sound of an alarm does not wait for them to be opened.
    void loadPlugins() {
        if (pluginsLoaded_) {
            return;
        }
        pluginsLoaded_ = true;
        for (const char* name : {"coreelements", "playback", "typefindfunctions", "audioconvert",
                                 "audioresample", "volume", "pulseaudio"}) {
            if (GstPlugin* plugin = gst_plugin_load_by_name(name)) {
                gst_object_unref(plugin);
            }
        }
    }

    void start(unsigned serial, const Track& track) {
        teardown();
        serial_ = serial;
        track_ = track;
        if (!initialise()) {
            listener_->failed(serial, Failure::Output, initError_);
            return;
        }
        GstElement* playbin = gst_element_factory_make("playbin", nullptr);
        GstElement* sink = gst_element_factory_make("pulsesink", nullptr);
        GstElement* gain = gst_element_factory_make("volume", nullptr);
        if (playbin == nullptr || sink == nullptr || gain == nullptr) {
            for (GstElement* element : {playbin, sink, gain}) {
                if (element != nullptr) {
                    gst_object_unref(gst_object_ref_sink(element));
                }
            }
            listener_->failed(serial, Failure::Output,
                              "GStreamer's playback, PulseAudio or volume plugin is missing");
            return;
        }
        // The sound server files the stream under alarms (a policy may
        // route, duck or keep it audible by that) and under the program.
        GstStructure* properties = gst_structure_new(
            "props", "media.role", G_TYPE_STRING, "alarm", "application.name", G_TYPE_STRING,
            applicationName_.c_str(), "application.id", G_TYPE_STRING, applicationId_.c_str(),
            "application.icon_name", G_TYPE_STRING, iconName_.c_str(), nullptr);
        g_object_set(sink, "stream-properties", properties, "client-name", applicationName_.c_str(),
                     nullptr);
        gst_structure_free(properties);
        // The gain lives in the pipeline: a stream volume would be
        // remembered by the sound server, and in flat-volume mode would
        // raise the device's own.
        g_object_set(gain, "volume", track.fadeMilliseconds > 0 ? 0.0 : track.volume, nullptr);
        g_object_set(playbin, "uri", track.uri.c_str(), "audio-sink", sink, "audio-filter", gain,
                     "flags", kPlayAudioOnly, nullptr);
        pipeline_ = playbin;
        sink_ = sink;
        gain_ = gain;
        fadeStarted_ = false;

        // Watched on this thread's own context, pushed as its default in run().
        GstBus* bus = gst_element_get_bus(pipeline_);
        gst_bus_add_watch(bus, &GstEngine::onBusMessage, this);
        if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
            // The error that says why is on the bus already.
            GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
            if (message != nullptr) {
                handle(message);
                gst_message_unref(message);
            } else {
                teardown();
                listener_->failed(serial, Failure::Track, "it could not be started");
            }
        }
        gst_object_unref(bus);
    }

    void teardown() {
        if (fadeTimer_ != nullptr) {
            g_source_destroy(fadeTimer_);
            g_source_unref(fadeTimer_);
            fadeTimer_ = nullptr;
        }
        if (pipeline_ != nullptr) {
            GstBus* bus = gst_element_get_bus(pipeline_);
            gst_bus_remove_watch(bus);
            gst_object_unref(bus);
            gst_element_set_state(pipeline_, GST_STATE_NULL);
            gst_object_unref(pipeline_);
            pipeline_ = nullptr;
            sink_ = nullptr;
            gain_ = nullptr;
        }
    }

    static gboolean onBusMessage(GstBus* /*bus*/, GstMessage* message, gpointer self) {
        static_cast<GstEngine*>(self)->handle(message);
        return G_SOURCE_CONTINUE;
    }

    bool fromSink(GstMessage* message) const {
        for (GstObject* object = GST_MESSAGE_SRC(message); object != nullptr;
             object = GST_OBJECT_PARENT(object)) {
            if (object == GST_OBJECT(sink_)) {
                return true;
            }
        }
        return false;
    }

    void handle(GstMessage* message) {
        if (pipeline_ == nullptr) {
            return;
        }
        switch (GST_MESSAGE_TYPE(message)) {
            case GST_MESSAGE_ERROR: {
                GError* error = nullptr;
                gst_message_parse_error(message, &error, nullptr);
                const bool output = fromSink(message);
                std::string why = output ? std::string("the sound server cannot be reached (") +
                                               (error != nullptr ? error->message : "") + ")"
                                         : describeTrackError(error);
                g_clear_error(&error);
                const unsigned serial = serial_;
                teardown();
                listener_->failed(serial, output ? Failure::Output : Failure::Track, why);
                break;
            }
            case GST_MESSAGE_EOS:
                if (track_.repeat) {
                    replay();
                } else {
                    const unsigned serial = serial_;
                    teardown();
                    listener_->ended(serial);
                }
                break;
            case GST_MESSAGE_STATE_CHANGED:
                if (GST_MESSAGE_SRC(message) == GST_OBJECT(pipeline_)) {
                    GstState now = GST_STATE_NULL;
                    gst_message_parse_state_changed(message, nullptr, &now, nullptr);
                    if (now == GST_STATE_PLAYING && !fadeStarted_) {
                        startFade();
                    }
                }
                break;
            default:
                break;
        }
    }

    // From the top again at once; a stream that cannot seek is restarted.
    void replay() {
        if (gst_element_seek_simple(
                pipeline_, GST_FORMAT_TIME,
                static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT),
                0) == FALSE) {
            gst_element_set_state(pipeline_, GST_STATE_READY);
            gst_element_set_state(pipeline_, GST_STATE_PLAYING);
        }
    }

    // The fade runs on its own clock from the first sound, so repeats of a
    // short sound carry it on rather than start it afresh.
    void startFade() {
        fadeStarted_ = true;
        if (track_.fadeMilliseconds <= 0) {
            return;
        }
        fadeStart_ = g_get_monotonic_time();
        fadeTimer_ = g_timeout_source_new(kFadeStepMilliseconds);
        g_source_set_callback(
            fadeTimer_,
            [](gpointer self) -> gboolean { return static_cast<GstEngine*>(self)->stepFade(); },
            this, nullptr);
        g_source_attach(fadeTimer_, context_);
    }

    gboolean stepFade() {
        const double elapsedMs = double(g_get_monotonic_time() - fadeStart_) / 1000.0;
        const double share = std::min(1.0, elapsedMs / double(track_.fadeMilliseconds));
        g_object_set(gain_, "volume", track_.volume * share, nullptr);
        if (share < 1.0) {
            return G_SOURCE_CONTINUE;
        }
        g_source_unref(fadeTimer_);
        fadeTimer_ = nullptr;
        return G_SOURCE_REMOVE;
    }

    EngineListener* listener_;
    std::string applicationName_;
    std::string applicationId_;
    std::string iconName_;
    GMainContext* context_;
    GMainLoop* loop_;
    GThread* thread_ = nullptr;

    // Touched on the engine's thread only.
    bool initialised_ = false;
    bool pluginsLoaded_ = false;
    std::string initError_;
    unsigned serial_ = 0;
    Track track_;
    GstElement* pipeline_ = nullptr;
    GstElement* sink_ = nullptr;  // owned by the pipeline
    GstElement* gain_ = nullptr;  // owned by the pipeline
    GSource* fadeTimer_ = nullptr;
    bool fadeStarted_ = false;
    gint64 fadeStart_ = 0;
};

}  // namespace

std::unique_ptr<Engine> createGStreamerEngine(EngineListener& listener,
                                              const EngineIdentity& identity) {
    return std::make_unique<GstEngine>(&listener, identity);
}

}  // namespace dorvane::player
