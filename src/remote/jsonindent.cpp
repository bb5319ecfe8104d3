// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/jsonindent.h"

#include <functional>
#include <string_view>
#include <vector>

namespace dorvane {

namespace {

// Far deeper than any answer of ours, and small enough that a hostile answer
// cannot make the output more than a few hundred times its own size.
constexpr std::size_t kDeepest = 64;
constexpr int kIndentWidth = 4;
// What a streaming caller is handed at a time: the output is never held whole.
constexpr qsizetype kPieceSize = qsizetype{64} * 1024;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Reads json_ once from at_ forward and appends to out_. With write_ set, out_ is handed to the
// writer and emptied whenever a new item starts with out_ at kPieceSize bytes or more, and once
// more at a successful end. Without a writer, everything stays in out_.
class Indenter {
public:
    Indenter(QByteArrayView json, QByteArray& out, const JsonPieceWriter* write = nullptr)
        : json_(json), out_(out), write_(write) {}

    // The containers are walked with a stack of our own, not by recursion:
    // the depth limit then guards the output's size, not our own stack.
    bool run() {
        skipSpace();
        // Only leading white space may come before the opening brace or bracket.
        if (atEnd() || (peek() != '{' && peek() != '[')) {
            return false;  // QJsonDocument holds an object or an array, nothing else
        }
        for (;;) {
            // A value is due.
            skipSpace();
            if (atEnd()) {
                return false;
            }
            if (const char c = peek(); c == '{' || c == '[') {
                // With 64 levels open, a 65th opening brace or bracket fails the whole run, so at
                // most 64 containers are ever open at once.
                if (levels_.size() == kDeepest) {
                    return false;
                }
                ++at_;
                out_ += c;
                out_ += '\n';
                // Each level starts out empty; startItem() clears the flag, and close() uses it to
                // choose the layout of the closer.
                levels_.push_back({.close = c == '{' ? '}' : ']'});
                skipSpace();
                // An empty container skips startItem() and is closed by the loop below. For
                // example, a top-level "[]" becomes "[" "\n" "]" "\n".
                if (atEnd() || peek() != levels_.back().close) {
                    if (!startItem()) {
                        return false;
                    }
                    continue;
                }
            } else if (!scalar()) {
                return false;
            }
            // An item is done: a comma and the next, or the end of its
            // container (and perhaps of the ones around it).
            for (;;) {
                skipSpace();
                // The outermost container has closed, and only white space may follow it; "[] x"
                // fails.
                if (levels_.empty()) {
                    out_ += '\n';
                    if (!atEnd()) {
                        return false;
                    }
                    // This hands over the last piece, however small it is.
                    handOver();
                    return true;
                }
                if (atEnd()) {
                    return false;
                }
                // After a comma, a trailing comma fails later: "[1,]" reaches number() at ']' and
                // is refused, and "{"a":1,}" fails in startItem() for want of a key.
                if (peek() == ',') {
                    ++at_;
                    out_ += ",\n";
                    if (!startItem()) {
                        return false;
                    }
                    break;
                }
                if (peek() != levels_.back().close) {
                    return false;
                }
                close();
            }
        }
    }

private:
    // close is the byte that ends this container; empty stays true until its first item starts.
    struct Level {
        char close;
        bool empty = true;
    };

    bool atEnd() const { return at_ >= json_.size(); }
    // Callers check atEnd() first; peek() has no bounds check of its own.
    char peek() const { return json_[at_]; }

    void skipSpace() {
        // Only JSON's four white-space bytes are skipped.
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++at_;
        }
    }

    void indent(std::size_t depth) { out_.append(qsizetype(depth) * kIndentWidth, ' '); }

    void copyFrom(qsizetype from) { out_.append(json_.sliced(from, at_ - from)); }

    // The level is popped before indent(), so the closer lines up with its parent. A closer of
    // depth two is indented by 4 spaces.
    void close() {
        const Level level = levels_.back();
        levels_.pop_back();
        ++at_;
        if (!level.empty) {
            out_ += '\n';
        }
        indent(levels_.size());
        out_ += level.close;
    }

    // Without a writer this does nothing, so the buffer overload keeps the whole output in out_.
    void handOver() {
        if (write_ != nullptr && !out_.isEmpty()) {
            (*write_)(out_);
            out_.resize(0);  // keeps its capacity for the next piece
        }
    }

    // Indents the next item of the innermost container and, in an object,
    // writes its key.
    bool startItem() {
        // Pieces are cut only between items, so one piece can run past kPieceSize by however much
        // was appended since the last check, for example a very long string.
        if (out_.size() >= kPieceSize) {
            handOver();
        }
        levels_.back().empty = false;
        indent(levels_.size());
        if (levels_.back().close == ']') {
            return true;
        }
        skipSpace();
        // A key must be a string; string() copies it with its quotes.
        if (atEnd() || peek() != '"' || !string()) {
            return false;
        }
        skipSpace();
        if (atEnd() || peek() != ':') {
            return false;
        }
        ++at_;
        out_ += ": ";
        return true;
    }

    bool scalar() {
        // The first byte picks the parser; anything other than a quote, t, f or n goes to
        // number(), which refuses what is not a minus or a digit.
        switch (peek()) {
            case '"':
                return string();
            case 't':
                return word("true");
            case 'f':
                return word("false");
            case 'n':
                return word("null");
            default:
                return number();
        }
    }

    // Checks the remaining length first, so "tru" at the end fails without reading past the text.
    // "trueX" passes here and fails in run() at 'X'.
    bool word(std::string_view expected) {
        if (json_.size() - at_ < qsizetype(expected.size()) ||
            std::string_view(json_.data() + at_, expected.size()) != expected) {
            return false;
        }
        out_.append(expected.data(), qsizetype(expected.size()));
        at_ += qsizetype(expected.size());
        return true;
    }

    // from points at the opening quote, so the copy keeps both quotes. Escapes are checked but
    // copied unchanged. Bytes of 0x80 and above pass through unchecked.
    bool string() {
        const qsizetype from = at_++;
        while (!atEnd()) {
            const char c = json_[at_++];
            if (c == '"') {
                copyFrom(from);
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c == '\\') {
                if (atEnd()) {
                    return false;
                }
                const char escaped = json_[at_++];
                if (escaped == 'u') {
                    // at_ moves past each checked byte, so exactly four hex digits are required.
                    for (int i = 0; i < 4; ++i, ++at_) {
                        if (atEnd() || !isHexDigit(peek())) {
                            return false;
                        }
                    }
                } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                    return false;
                }
            }
        }
        // The text ended before the closing quote.
        return false;
    }

    qsizetype digits() {
        const qsizetype from = at_;
        while (!atEnd() && isDigit(peek())) {
            ++at_;
        }
        return at_ - from;
    }

    // A leading 0 takes no further digits. In "01", the number is "0" and run() then fails at '1'.
    // A lone "-", "1." or "1e" fails on an empty digits().
    bool number() {
        const qsizetype from = at_;
        if (!atEnd() && peek() == '-') {
            ++at_;
        }
        if (!atEnd() && peek() == '0') {
            ++at_;
        } else if (digits() == 0) {
            return false;
        }
        if (!atEnd() && peek() == '.') {
            ++at_;
            if (digits() == 0) {
                return false;
            }
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            ++at_;
            if (!atEnd() && (peek() == '+' || peek() == '-')) {
                ++at_;
            }
            if (digits() == 0) {
                return false;
            }
        }
        copyFrom(from);
        return true;
    }

    // The viewed text must outlive the Indenter. write_ is null for the buffer overload.
    QByteArrayView json_;
    QByteArray& out_;
    const JsonPieceWriter* write_;
    qsizetype at_ = 0;
    std::vector<Level> levels_;
};

}  // namespace

bool indentJson(QByteArrayView json, QByteArray& out) {
    // The reservation only avoids early growth; the output may need more than this.
    out.reserve(out.size() + json.size() * 2);
    return Indenter(json, out).run();
}

bool indentJson(QByteArrayView json, const JsonPieceWriter& write) {
    QByteArray piece;
    // The extra room covers what can be appended after out_ reaches kPieceSize and before the next
    // check hands it over.
    piece.reserve(kPieceSize + 4096);
    return Indenter(json, piece, &write).run();
}

}  // namespace dorvane
