#include "ui/StoryOpenDialog.h"

#include "base/NativePath.h"
#include "base/Paths.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace tolve {

namespace {

// The file list's columns: a name of some 40 characters, the size, the type
// and the date; the places beside the list take a little more.
constexpr int NameCharacters = 40;
constexpr int ListCharacters = NameCharacters + 12 + 14 + 20;
constexpr int SideBarCharacters = 20;
constexpr int ListLines = 24;

// Qt's own dialog rather than the desktop's, so that it looks the same
// everywhere and tests can answer it.
class StoryFileDialog final : public QFileDialog {
public:
    StoryFileDialog(QWidget& owner, const QString& folder, FileCaches* files)
        : QFileDialog(&owner)
        , m_files(files)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptOpen);
        setFileMode(QFileDialog::ExistingFile);
        // "*.*" would hide files without a dot here; "All Files" means all.
        setNameFilters({ QStringLiteral("Tolve File (*.tlv)"), QStringLiteral("All Files (*)") });
        setOption(QFileDialog::HideNameFilterDetails);
        selectNameFilter(nameFilters().constFirst());
        // Without QDir::CaseSensitive the filters ignore letter case, so
        // STORY.TLV shows under "Tolve File".
        setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot);
        setDirectory(folder);
        resize(readableSize());
        fitColumnsWhenShown();
        // Qt disables "Open" while the typed name is not a file as it is
        // spelled, on every change of the name and on other occasions; a
        // name that means a file all the same keeps it enabled.
        if (QPushButton* open = openButton())
            open->installEventFilter(this);
        if (QLineEdit* edit = nameBox())
            connect(edit, &QLineEdit::textChanged, this, [this] { enableOpenForStoryFile(); });
    }

    QLineEdit* nameBox() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    QPushButton* openButton() const
    {
        auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        return box ? box->button(QDialogButtonBox::Open) : nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange && watched == openButton())
            enableOpenForStoryFile();
        if (event->type() == QEvent::Resize && detailsView() && watched == detailsView()->viewport())
            fitColumns();
        return QFileDialog::eventFilter(watched, event);
    }

protected:
    void accept() override
    {
        // The extension and the letter case a Linux file system would not
        // forgive: confirm the file the name means, if there is one; the
        // dialog itself complains about the rest.
        const QString found = typedStoryFile();
        if (!found.isEmpty() && selectedFiles() != QStringList { found })
            confirmFile(found);
        QFileDialog::accept();
    }

private:
    // Wide enough for the file list's columns to be read, in characters of
    // the dialog's font: Qt's default cuts a story's name after a few
    // letters. Never more than the screen holds.
    QSize readableSize() const
    {
        const QFontMetrics metrics = fontMetrics();
        QSize wanted(metrics.averageCharWidth() * (SideBarCharacters + ListCharacters),
            metrics.lineSpacing() * ListLines);
        wanted = wanted.expandedTo(sizeHint());
        if (const QScreen* shown = screen())
            wanted = wanted.boundedTo(shown->availableSize());
        return wanted;
    }

    // Qt sizes the columns in pixels, whatever the font and the language:
    // the name column would cut a story's name after a few letters, or,
    // widened, push the type and date out of sight. The size, type and date
    // take what they show, and the name the rest, each time the folder is
    // read or the list changes size.
    void fitColumnsWhenShown()
    {
        QTreeView* details = detailsView();
        if (!details)
            return;
        details->viewport()->installEventFilter(this);
        if (auto* model = findChild<QFileSystemModel*>())
            connect(model, &QFileSystemModel::directoryLoaded, this, [this] { fitColumns(); });
        fitColumns();
    }

    void fitColumns()
    {
        QTreeView* details = detailsView();
        if (!details)
            return;
        QHeaderView* header = details->header();
        int others = 0;
        for (int column = 1; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            details->resizeColumnToContents(column);
            others += header->sectionSize(column);
        }
        header->resizeSection(0, std::max(details->viewport()->width() - others, header->sectionSizeHint(0)));
    }

    QTreeView* detailsView() const { return findChild<QTreeView*>(QStringLiteral("treeView")); }

    void confirmFile(const QString& found)
    {
        selectFile(found);
        // selectFile moves to the file's folder but leaves the name box as
        // typed while it has the focus, as it has after Enter in it; the
        // dialog confirms what the box holds.
        if (QLineEdit* edit = nameBox())
            edit->setText(QFileInfo(found).fileName());
    }

    void enableOpenForStoryFile()
    {
        QPushButton* open = openButton();
        if (open && !open->isEnabled() && !typedStoryFile().isEmpty())
            open->setEnabled(true);
    }

    QString typedStoryFile() const
    {
        const QStringList typed = selectedFiles();
        return typed.size() == 1 ? findStoryFile(typed.constFirst(), m_files) : QString();
    }

    FileCaches* m_files = nullptr;
};

// Qt's dialog names folders by text and cannot show one whose path holds
// bytes that are not UTF-8, as a folder unpacked from a Windows archive
// keeps its Japanese name: it starts in the nearest folder above that it can.
QString showableFolder(QString folder)
{
    while (holdsForeignBytes(folder)) {
        const qsizetype cut = lastSeparator(QStringView(folder).chopped(folder.endsWith(u'/') ? 1 : 0));
        folder = cut > 0 ? folder.first(cut) : QStringLiteral("/");
    }
    return folder;
}

QString folderToStartIn(const QString& startFolder, FileCaches* files)
{
    const QString folder = startFolder.isEmpty() ? QString() : showableFolder(resolveExistingPath(startFolder, files));
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return QFileInfo(folder).absoluteFilePath();
    return QDir::currentPath();
}

} // namespace

QString findStoryFile(const QString& typedPath, FileCaches* files)
{
    if (QFileInfo(typedPath).isFile())
        return typedPath;
    if (QFileInfo(typedPath).suffix().isEmpty()) {
        const QString withExtension = resolveExistingFile(typedPath + QStringLiteral(".TLV"), files);
        if (!withExtension.isEmpty())
            return withExtension;
    }
    return resolveExistingFile(typedPath, files);
}

std::optional<QString> storyOpenDialog(QWidget& owner, const QString& startFolder, FileCaches* files)
{
    StoryFileDialog dialog(owner, folderToStartIn(startFolder, files), files);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.size() != 1 || !QFileInfo(chosen.constFirst()).isFile())
        return std::nullopt;
    return QFileInfo(chosen.constFirst()).absoluteFilePath();
}

} // namespace tolve
