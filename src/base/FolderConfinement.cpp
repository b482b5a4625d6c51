#include "base/FolderConfinement.h"

#include "base/NativePath.h"

#include <array>
#include <cstdlib>
#include <memory>

namespace tolve {

namespace {

// Mount points of the kernel's own file systems; a file inside them is
// never a story's.
constexpr std::array SystemTrees { u"/proc/", u"/sys/", u"/dev/" };

bool liesUnder(const QString& realPath, const QString& folder)
{
    return realPath.startsWith(folder);
}

// The real place of path, with every link and "." or ".." resolved, every
// byte of its names kept; empty when it does not exist.
QString realPlace(const QString& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(nativePath(path).constData(), nullptr), &std::free);
    return real ? pathFromNative(real.get()) : QString();
}

QString folderOf(const QString& realFile)
{
    return realFile.left(realFile.lastIndexOf(u'/') + 1);
}

} // namespace

FolderConfinement FolderConfinement::aroundStory(const QString& storyPath)
{
    const QString story = realPlace(storyPath);
    if (story.isEmpty())
        return FolderConfinement(QString());
    return FolderConfinement(folderOf(story));
}

bool FolderConfinement::allows(const QString& path) const
{
    if (m_folder.isEmpty())
        return false;
    const QString real = realPlace(path);
    if (real.isEmpty() || !liesUnder(real, m_folder))
        return false;
    for (const char16_t* tree : SystemTrees) {
        if (liesUnder(real, QString::fromUtf16(tree)))
            return false;
    }
    return true;
}

} // namespace tolve
