// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return QCoreApplication::translate("RegularFile", "a folder");
    }
    if (S_ISFIFO(mode)) {
        return QCoreApplication::translate("RegularFile", "a named pipe");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QCoreApplication::translate("RegularFile", "a device");
    }
    if (S_ISSOCK(mode)) {
        return QCoreApplication::translate("RegularFile", "a socket");
    }
    return QCoreApplication::translate("RegularFile", "not a plain file");
}

// One file opened for reading without blocking, closed when done with.
class OpenFile {
public:
    explicit OpenFile(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(),
                     O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {
        if (fd_ < 0) {
            // A file on a path through something that is no folder is not there either.
            const bool missing = errno == ENOENT || errno == ENOTDIR;
            contents_.problem = missing ? FileProblem::Missing : FileProblem::Unreadable;
            contents_.detail = errnoText(errno);
        } else if (::fstat(fd_, &info_) != 0) {
            contents_.problem = FileProblem::Unreadable;
            contents_.detail = errnoText(errno);
        } else if (!S_ISREG(info_.st_mode)) {
            contents_.problem = FileProblem::NotRegular;
            contents_.detail = kindOf(info_.st_mode);
        }
    }
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile(OpenFile&&) = delete;
    OpenFile& operator=(OpenFile&&) = delete;

    // Everything up to maxBytes; a file that is or grows larger is refused.
    FileContents read(qint64 maxBytes) {
        if (contents_.problem != FileProblem::None) {
            return contents_;
        }
        if (info_.st_size > maxBytes) {
            contents_.problem = FileProblem::TooLarge;
        } else if (!readUpTo(maxBytes)) {
            contents_.problem = FileProblem::Unreadable;
            contents_.detail = errnoText(errno);
            contents_.bytes.clear();
        } else if (contents_.bytes.size() > maxBytes) {
            contents_.problem = FileProblem::TooLarge;
            contents_.bytes.clear();
        }
        return contents_;
    }

    const FileContents& contents() const { return contents_; }

private:
    // Stops one byte past the limit: enough to tell a file that grew.
    bool readUpTo(qint64 maxBytes) {
        std::array<char, 65536> buffer{};
        while (contents_.bytes.size() <= maxBytes) {
            const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
            if (got == 0) {
                return true;
            }
            if (got < 0 && errno != EINTR) {
                return false;
            }
            if (got > 0) {
                contents_.bytes.append(buffer.data(), got);
            }
        }
        return true;
    }

    int fd_;
    struct stat info_ {};
    FileContents contents_;
};

// As many links as the system follows in one path before it gives up.
constexpr int kMaxLinks = 40;

WriteTarget failedTarget(FileProblem problem, int error) {
    return {.path = {}, .problem = problem, .detail = errnoText(error)};
}

// A folder on the way that is not there (or is no folder) makes the file
// missing, as for a reader; anything else stops the way.
WriteTarget stoppedAt(int error) {
    const bool missing = error == ENOENT || error == ENOTDIR;
    return failedTarget(missing ? FileProblem::Missing : FileProblem::Unreadable, error);
}

// The text of the link at path, as the system stores it; errno says why not.
std::optional<QByteArray> linkText(const QByteArray& path) {
    std::array<char, PATH_MAX> text{};
    const ssize_t got = ::readlink(path.constData(), text.data(), text.size());
    if (got < 0) {
        return std::nullopt;
    }
    if (static_cast<size_t>(got) >= text.size()) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return QByteArray(text.data(), got);
}

}  // namespace

FileContents readRegularFile(const QString& path, qint64 maxBytes) {
    return OpenFile(path).read(maxBytes);
}

FileContents probeRegularFile(const QString& path) {
    return OpenFile(path).contents();
}

QString realPathInside(const QString& folder, const QString& path) {
    const QString root = QFileInfo(folder).canonicalFilePath();
    QString real = QFileInfo(path).canonicalFilePath();
    if (root.isEmpty() || real.isEmpty() || !real.startsWith(root + u'/')) {
        return {};
    }
    return real;
}

WriteTarget followLinks(const QString& path) {
    // Made absolute without tidying: "link/.." leads where the link does.
    QByteArray next = QFile::encodeName(path);
    if (!next.startsWith('/')) {
        next = QFile::encodeName(QDir::currentPath()) + '/' + next;
    }
    for (int links = 0; links <= kMaxLinks; ++links) {
        const qsizetype slash = next.lastIndexOf('/');
        const QByteArray name = next.mid(slash + 1);
        const std::unique_ptr<char, decltype(&std::free)> folder(
            ::realpath(slash == 0 ? "/" : next.left(slash).constData(), nullptr), &std::free);
        if (!folder) {
            return stoppedAt(errno);
        }
        QByteArray here(folder.get());
        if (name.isEmpty() || name == "." || name == "..") {
            // Ends in a folder, which no write of a file can replace.
            return {.path = {},
                    .problem = FileProblem::NotRegular,
                    .detail = QCoreApplication::translate("RegularFile", "a folder")};
        }
        if (!here.endsWith('/')) {
            here += '/';
        }
        here += name;
        struct stat info {};
        if (::lstat(here.constData(), &info) != 0) {
            if (errno == ENOENT) {
                return {
                    .path = QFile::decodeName(here), .problem = FileProblem::None, .detail = {}};
            }
            return stoppedAt(errno);
        }
        if (!S_ISLNK(info.st_mode)) {
            return {.path = QFile::decodeName(here), .problem = FileProblem::None, .detail = {}};
        }
        const std::optional<QByteArray> target = linkText(here);
        if (!target) {
            return stoppedAt(errno);
        }
        // A relative link leads on from the folder it stands in.
        next = target->startsWith('/') ? *target : QByteArray(folder.get()) + '/' + *target;
    }
    return failedTarget(FileProblem::Unreadable, ELOOP);
}

WriteTarget writeTargetInside(const QString& folder, const QString& path) {
    WriteTarget target = followLinks(path);
    if (target.problem != FileProblem::None) {
        return target;
    }
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty()) {
        return failedTarget(FileProblem::Missing, ENOENT);
    }
    if (!target.path.startsWith(root + u'/')) {
        return {.path = {}, .problem = FileProblem::Outside, .detail = target.path};
    }
    return target;
}

}  // namespace dorvane
