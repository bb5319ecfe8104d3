// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return u"a folder"_s;
    }
    if (S_ISFIFO(mode)) {
        return u"a named pipe"_s;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return u"a device"_s;
    }
    if (S_ISSOCK(mode)) {
        return u"a socket"_s;
    }
    return u"not a plain file"_s;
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

}  // namespace dorvane
