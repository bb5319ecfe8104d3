// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <utility>

namespace dorvane {

// How a change to the alarms ended. It must be looked at: a change that was
// refused or could not be saved has to reach the user or the caller.
class [[nodiscard]] ChangeOutcome {
public:
    enum class Result { Done, Refused, NotSaved };

    // index: the alarm the change left in place (0 when none); text: what
    // to tell the user (a notice, a refusal, the store's reason).
    static ChangeOutcome done(int index = 0, QString text = {}) {
        return {Result::Done, index, std::move(text)};
    }
    static ChangeOutcome refused(QString text) { return {Result::Refused, 0, std::move(text)}; }
    static ChangeOutcome notSaved(QString reason) {
        return {Result::NotSaved, 0, std::move(reason)};
    }

    Result result() const { return result_; }
    bool isDone() const { return result_ == Result::Done; }
    int index() const { return index_; }
    const QString& text() const { return text_; }

private:
    ChangeOutcome(Result result, int index, QString text)
        : result_(result), index_(index), text_(std::move(text)) {}

    Result result_;
    int index_;
    QString text_;
};

}  // namespace dorvane
