// SPDX-License-Identifier: GPL-3.0-or-later
// The command line indents the running copy's compact list as it prints it;
// scripts have always read QJsonDocument's indented form, so the two must be
// the same to the byte, and an answer that is not JSON must be refused.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "remote/jsonindent.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

struct DocumentCase {
    const char* name;
    QJsonDocument document;
};

class IndentJson : public ::testing::TestWithParam<DocumentCase> {};

QByteArray indented(QByteArrayView json) {
    QByteArray out;
    EXPECT_TRUE(indentJson(json, out)) << json.toByteArray().toStdString();
    return out;
}

TEST_P(IndentJson, WritesWhatQtsIndentedFormWrites) {
    const QJsonDocument& document = GetParam().document;
    const QByteArray expected = document.toJson(QJsonDocument::Indented);
    EXPECT_EQ(indented(document.toJson(QJsonDocument::Compact)).toStdString(),
              expected.toStdString());
    // White space between the tokens changes nothing, the indented form's own
    // included.
    EXPECT_EQ(indented(expected).toStdString(), expected.toStdString());
}

QJsonObject alarm() {
    return {{u"message"_s, u"Call \"New York\"\r\nnow \\ \u0001\t/"_s},
            {u"display_time"_s, u"2024-03-05 22:30"_s},
            {u"important"_s, true},
            {u"tweak"_s, false},
            {u"volume"_s, 100},
            {u"sound"_s, QString()}};
}

INSTANTIATE_TEST_SUITE_P(
    Documents, IndentJson,
    ::testing::Values(
        DocumentCase{"EmptyObject", QJsonDocument(QJsonObject{})},
        DocumentCase{"EmptyArray", QJsonDocument(QJsonArray{})},
        DocumentCase{"EmptyList", QJsonDocument(QJsonObject{{u"alarms"_s, QJsonArray{}},
                                                            {u"version"_s, 1}})},
        DocumentCase{"List", QJsonDocument(QJsonObject{{u"alarms"_s, QJsonArray{alarm(), alarm()}},
                                                       {u"version"_s, 1}})},
        DocumentCase{"Unicode",
                     QJsonDocument(QJsonArray{u"Caf\u00e9 \u20ac \u65e5\u672c \U0001F600"_s,
                                              QString(u"lone "_s) + QChar(0xD800),
                                              QString(QChar(0)) + u"\u007f\u001f"_s})},
        DocumentCase{"Numbers", QJsonDocument(QJsonArray{0, -7, 1000000, 2.5, -0.125, 1e300,
                                                         qint64(1) << 53})},
        DocumentCase{"Literals", QJsonDocument(QJsonArray{true, false, QJsonValue()})},
        DocumentCase{"Nested",
                     QJsonDocument(QJsonArray{
                         QJsonArray{}, QJsonObject{}, QJsonArray{QJsonArray{QJsonArray{1}}, 2},
                         QJsonObject{{u"a"_s, QJsonObject{{u"b"_s, QJsonArray{}}}},
                                     {u"c"_s, QJsonArray{QJsonObject{}, u"d"_s}}}})},
        DocumentCase{"KeysWithEscapes",
                     QJsonDocument(QJsonObject{{u"\"quoted\"\n"_s, 1}, {u""_s, u""_s}})}),
    [](const auto& info) { return std::string(info.param.name); });

// A big list is handed to the terminal a piece at a time, never whole; the
// pieces together are the indented text.
TEST(IndentJson, HandsABigListOverInPieces) {
    QJsonArray alarms;
    for (int i = 0; i < 2000; ++i) {
        alarms.append(alarm());
    }
    const QJsonDocument document(QJsonObject{{u"alarms"_s, alarms}, {u"version"_s, 1}});
    QByteArray whole;
    int pieces = 0;
    EXPECT_TRUE(indentJson(document.toJson(QJsonDocument::Compact), [&](QByteArrayView piece) {
        EXPECT_LE(piece.size(), 128 * 1024);
        whole += piece;
        ++pieces;
    }));
    EXPECT_GT(pieces, 4);
    EXPECT_EQ(whole.toStdString(), document.toJson(QJsonDocument::Indented).toStdString());
}

// Whatever is not one object or array is refused, never half-indented and
// called done; an answer nested deeper than any of ours is refused too.
TEST(IndentJson, RefusesWhatIsNotOneObjectOrArray) {
    for (const char* text :
         {"", " ", "1", "\"text\"", "true", "{", "[", "]", "{}}", "{} {}", "[1,]", "[,1]", "[1 2]",
          "{\"a\"}", "{\"a\":}", "{\"a\" 1}", "{1:2}", "{\"a\":1,}", "[tru]", "[nul]", "[01]",
          "[1.]", "[.5]", "[1e]", "[-]", "[+1]", "[\"a]", "[\"\\x\"]", "[\"\\u12g4\"]",
          "[\"\\u12\"]", "[\"tab\there\"]", "[\"end\\", "[1}", "{\"a\":1]", "[]x"}) {
        QByteArray out;
        EXPECT_FALSE(indentJson(text, out)) << text;
    }
    QByteArray out;
    EXPECT_TRUE(indentJson(QByteArray(64, '[') + QByteArray(64, ']'), out));
    EXPECT_FALSE(indentJson(QByteArray(65, '[') + QByteArray(65, ']'), out));
}

}  // namespace
}  // namespace dorvane
