// SPDX-License-Identifier: GPL-3.0-or-later
// Where a write lands: the end of a chain of links, and whether it stays in
// the folder the file belongs in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <vector>

#include "storage/regularfile.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

class FileLinks : public ::testing::Test {
protected:
    FileLinks() {
        QDir(data_.path()).mkpath(u"a/b"_s);
        QFile file(in(u"a/b/real"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString in(const QString& name) const { return data_.filePath(name); }
    QString out(const QString& name) const { return elsewhere_.filePath(name); }
    static void link(const QString& target, const QString& at) {
        ASSERT_EQ(
            ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0)
            << std::strerror(errno);
    }

    QTemporaryDir data_;
    QTemporaryDir elsewhere_;
};

TEST_F(FileLinks, AWriteLandsAtTheEndOfTheChainAndOnlyInsideTheFolder) {
    link(u"a/link2"_s, in(u"file"_s));        // relative to the data folder
    link(u"b/real"_s, in(u"a/link2"_s));      // relative to a/, where it stands
    link(out(u"x"_s), in(u"dangling"_s));     // to nothing, out of the folder
    link(u"a/../a/b/new"_s, in(u"fresh"_s));  // to nothing yet, inside
    link(elsewhere_.path(), in(u"away"_s));   // a folder link on the way out
    link(u"loop2"_s, in(u"loop1"_s));
    link(u"loop1"_s, in(u"loop2"_s));
    link(out(u"link"_s), in(u"twice"_s));  // out and back in again
    link(in(u"a/b/real"_s), out(u"link"_s));

    struct Case {
        const char* path;
        FileProblem problem;
        const char* lands;  // inside the data folder, when the write is allowed
    };
    const std::vector<Case> cases = {
        {"a/b/real", FileProblem::None, "a/b/real"},  {"absent", FileProblem::None, "absent"},
        {"file", FileProblem::None, "a/b/real"},      {"fresh", FileProblem::None, "a/b/new"},
        {"twice", FileProblem::None, "a/b/real"},     {"dangling", FileProblem::Outside, ""},
        {"away/file", FileProblem::Outside, ""},      {"loop1", FileProblem::Unreadable, ""},
        {"no folder/file", FileProblem::Missing, ""}, {"a/b/real/file", FileProblem::Missing, ""},
    };
    const QString root = QDir(data_.path()).canonicalPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const WriteTarget target = writeTargetInside(data_.path(), in(QString::fromUtf8(c.path)));
        EXPECT_EQ(target.problem, c.problem);
        EXPECT_EQ(target.path, c.problem == FileProblem::None
                                   ? root + u'/' + QString::fromUtf8(c.lands)
                                   : QString());
    }
    EXPECT_EQ(writeTargetInside(data_.path(), in(u"loop1"_s)).detail,
              QString::fromLocal8Bit(std::strerror(ELOOP)));
    // Outside any folder's rule the chain is still followed to its end.
    const WriteTarget dangling = followLinks(in(u"dangling"_s));
    EXPECT_EQ(dangling.problem, FileProblem::None);
    EXPECT_EQ(dangling.path, QDir(elsewhere_.path()).canonicalPath() + u"/x"_s);
}

}  // namespace
}  // namespace dorvane
