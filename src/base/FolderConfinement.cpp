#include "base/FolderConfinement.h"

#include "base/FileStamp.h"
#include "base/NativePath.h"
#include "base/RegularFile.h"

#include <QList>
#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace tolve {

namespace {

// Mount points of the kernel's own file systems; a file inside them is
// never a story's.
constexpr std::array<std::string_view, 3> SystemTrees { "/proc/", "/sys/", "/dev/" };

// The real place of path, with every link and "." or ".." resolved, every
// byte of its names kept; empty when it does not exist.
QByteArray realPlace(const QByteArray& native)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(native.constData(), nullptr), &std::free);
    return real ? QByteArray(real.get()) : QByteArray();
}

// The folder a story lies in as it is named, whatever the story links to.
QByteArray namedFolderOf(const QString& storyPath)
{
    const qsizetype slash = storyPath.lastIndexOf(u'/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return nativePath(storyPath.left(slash + 1));
}

// The names of a resolved place below the folder it starts from.
QList<QByteArray> namesBelow(const QByteArray& place, qsizetype folderLength)
{
    QList<QByteArray> names = place.mid(folderLength).split('/');
    names.removeAll(QByteArray());
    return names;
}

// Opens the folder reached from from through the first count of names,
// following no link; -1 when one of them is not a folder (a link included).
// The descriptor only names the folder, so one that may be passed through
// but not listed is reached too.
int openFolderAlong(int from, const QList<QByteArray>& names, qsizetype count)
{
    int folder = ::fcntl(from, F_DUPFD_CLOEXEC, 0);
    for (qsizetype i = 0; i < count && folder >= 0; ++i) {
        const QByteArray& name = names[i];
        const int next = name == "." || name == ".."
            ? -1
            : ::openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    return folder;
}

int openTree(const QByteArray& realFolder)
{
    const FileDescriptor root(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (root.get() < 0)
        return -1;
    const QList<QByteArray> names = namesBelow(realFolder, 1);
    return openFolderAlong(root.get(), names, names.size());
}

} // namespace

FolderConfinement FolderConfinement::aroundStory(const QString& storyPath)
{
    FolderConfinement confinement;
    const QByteArray real = realPlace(namedFolderOf(storyPath));
    if (real.isEmpty())
        return confinement;
    const QByteArray folder = real.endsWith('/') ? real : real + '/';
    auto tree = std::make_shared<const FileDescriptor>(openTree(folder));
    if (tree->get() < 0)
        return confinement;
    confinement.m_nativeFolder = folder;
    confinement.m_folder = pathFromNative(folder);
    confinement.m_tree = std::move(tree);
    return confinement;
}

QByteArray FolderConfinement::allowedPlace(const QString& path) const
{
    if (!m_tree || path.isEmpty())
        return {};
    const QByteArray real = realPlace(nativePath(path));
    if (real.isEmpty() || !real.startsWith(m_nativeFolder))
        return {};
    for (const std::string_view tree : SystemTrees) {
        if (real.startsWith(QByteArrayView(tree.data(), qsizetype(tree.size()))))
            return {};
    }
    return real;
}

bool FolderConfinement::allows(const QString& path) const
{
    return !allowedPlace(path).isEmpty();
}

int FolderConfinement::open(const QString& path, FileStamp* stamp) const
{
    const QByteArray real = allowedPlace(path);
    if (real.isEmpty())
        return -1;
    const QList<QByteArray> names = namesBelow(real, m_nativeFolder.size());
    if (names.isEmpty())
        return -1;
    const FileDescriptor folder(openFolderAlong(m_tree->get(), names, names.size() - 1));
    if (folder.get() < 0)
        return -1;
    return openRegularFileAt(folder.get(), names.back().constData(), stamp);
}

} // namespace tolve
