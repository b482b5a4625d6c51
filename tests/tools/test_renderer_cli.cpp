#include "FileBytes.h"
#include "PictureBytes.h"
#include "ProcessRun.h"
#include "RawNames.h"

#include "base/NativePath.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tolve {

namespace {

ProcessRun render(const QStringList& arguments)
{
    return runProcess(QStringLiteral(TOLVE_RENDER_EXE), arguments);
}

// The name is the same on each call, so a second story in one folder replaces the first. The file
// is closed when the function returns, so its bytes are on disk before the renderer starts.
QString writeStory(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath("s.tlv");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

TEST(RendererCli, MissingStoryAndBadOptions)
{
    const ProcessRun missing = render({ "/nonexistent/story.tlv" });
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(QString::fromUtf8(missing.err).contains(u"TOLVE ファイルが見つかりません\n/nonexistent/story.tlv"));
    for (const QStringList& bad : { QStringList { "--bogus", "x" }, { "--size", "12", "x" }, { "--turns" }, {} }) {
        SCOPED_TRACE(bad.join(' ').toStdString());
        const ProcessRun run = render(bad);
        EXPECT_EQ(run.status, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage: tolve-render"));
    }
}

TEST(RendererCli, TurnsUntilTheStoryIsBackAtItsStartWritingOnePictureEach)
{
    QTemporaryDir dir;
    const QString story = writeStory(dir, "a\r\n//\r\nb\r\n//\r\nc\r\n");
    // No --turns here: the run has to end by itself when the story comes back to position 1.
    const ProcessRun run = render({ "--out", dir.filePath("out"), "--size", "200x100", "--trace", story });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Two // lines make three pages; the return to the start adds no fourth picture.
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files),
        (QStringList { "turn-0001.png", "turn-0002.png", "turn-0003.png" }));
    const QImage first(dir.filePath("out/turn-0001.png"));
    EXPECT_EQ(first.size(), QSize(200, 100));

    QList<QJsonObject> ops;
    for (const QByteArray& line : run.out.split('\n')) {
        if (!line.isEmpty())
            ops.append(QJsonDocument::fromJson(line).object());
    }
    // Three turns with three lines each: turn, text, end.
    ASSERT_EQ(ops.size(), 9);
    EXPECT_EQ(ops[0], QJsonDocument::fromJson(R"({"op":"turn","n":1,"pos":1})").object());
    // Positions count bytes from 1. With their line ends, "a" takes 3 bytes and "//" takes 4, so
    // "b" stands at 8.
    EXPECT_EQ(ops[2], QJsonDocument::fromJson(R"({"op":"end","next":8,"pictureTurn":0})").object());
    EXPECT_EQ(ops[1].keys(), (QStringList { "font", "h", "op", "points", "rgb", "text", "w", "x", "y" }));
    // After the last page the next position is 1 again, the start of the story.
    EXPECT_EQ(ops[8].value("next").toInt(), 1);
}

TEST(RendererCli, SettingsScreenAndTurnsOptions)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("t.ini");
    QFile file(ini);
    file.open(QIODevice::WriteOnly);
    file.write("[TOLVE]\r\nFRAMEX=300\r\nFRAMEY=50\r\nFONTSIZE=32\r\nPAGESOUND=1\r\n");
    // Closed by hand, because the object lives until the end of the test and the bytes it buffers
    // must be on disk before the renderer reads them.
    file.close();
    const QString story = writeStory(dir, "loc=1,1\r\nx\r\n");
    // The story has a single page, so the second turn shows it again: a given number of turns goes
    // on past the return to the start.
    const ProcessRun run = render({ "--ini", ini, "--dpi", "144", "--turns", "2", "--out", dir.filePath("o"), "--trace", story });
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(QImage(dir.filePath("o/turn-0002.png")).size(), QSize(300, 50));
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    // Two turns with four lines each: turn, beep, text, end. The beep comes from PAGESOUND=1.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[1], R"({"op":"beep"})");
    const QJsonObject text = QJsonDocument::fromJson(lines[2]).object();
    // 10 twips per pixel at 144 DPI: a 32 pixel font is 16 points, a cell 160 x 320.
    EXPECT_EQ(text.value("points").toDouble(), 16);
    // loc=1,1 is one cell across and one down. A cell is half as wide as the font is high: 16
    // pixels x 10 twips = 160, and 32 x 10 = 320.
    EXPECT_EQ(text.value("x").toDouble(), 160);
    EXPECT_EQ(text.value("y").toDouble(), 320);
}

TEST(RendererCli, AScaleDrawsTheSamePagesAtMorePixels)
{
    QTemporaryDir dir;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 30));
    picture.save(dir.filePath("p.bmp"), "BMP");
    const QString story = writeStory(dir, "pic=p.bmp\r\nloc=0,2\r\n文字の位置 ABC\r\n//\r\nframe=150,90\r\nloc=1,1\r\nx\r\n");
    struct Drawn final {
        QByteArray trace;
        QImage first;
        QImage second;
    };
    // Each scale writes to a folder named after it, so no run overwrites the pictures of another.
    // The check inside is an EXPECT because a fatal ASSERT cannot be used in a function that
    // returns a value.
    const auto draw = [&](const char* scale) {
        const QString out = dir.filePath(QString::fromLatin1(scale));
        const ProcessRun run = render({ "--scale", scale, "--size", "200x100", "--trace", "--out", out, story });
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return Drawn { run.out, QImage(out + "/turn-0001.png"), QImage(out + "/turn-0002.png") };
    };
    const Drawn one = draw("1");
    const Drawn two = draw("2");
    const Drawn oneAndAHalf = draw("1.5");

    EXPECT_EQ(one.first.size(), QSize(200, 100));
    EXPECT_EQ(two.first.size(), QSize(400, 200));
    EXPECT_EQ(oneAndAHalf.first.size(), QSize(300, 150));
    // frame=150,90 on the second page at 2x gives 300 x 180, although --size asked for another
    // window.
    EXPECT_EQ(two.second.size(), QSize(300, 180)) << "frame= keeps the scale";
    // Places and sizes in the trace are in twips, so the layout must come out the same whatever
    // the number of pixels.
    EXPECT_EQ(two.trace, one.trace);
    EXPECT_EQ(oneAndAHalf.trace, one.trace);
    // The picture's pixels are the same at 2x, each now four.
    EXPECT_EQ(two.first.pixel(39, 19), one.first.pixel(19, 9));
    // Pixel (x, y) at 1x covers (2x, 2y) to (2x + 1, 2y + 1) at 2x. So (39, 19) above is the last
    // corner of (19, 9), and (40, 20) is the first corner of (20, 10).
    EXPECT_EQ(two.first.pixel(40, 20), one.first.pixel(20, 10));
    // The text is drawn anew, not the 1x page enlarged.
    const QImage doubled = one.first.scaled(400, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Images of different formats compare as unequal whatever they show. With both in one format,
    // a difference has to come from the pixels.
    EXPECT_NE(two.first.convertToFormat(doubled.format()), doubled);
}

TEST(RendererCli, TheDemoStoryRenders)
{
    QTemporaryDir dir;
    const ProcessRun run = render({ "--out", dir.path(), TOLVE_SOURCE_DIR "/examples/demo/tolve.tlv" });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_GE(QDir(dir.path()).entryList(QDir::Files).size(), 5);
    // The cut-out page's sprites, as drawn and enlarged, stand on its own
    // back colour (FFFFF0 in BBGGRR), with no box of another around them.
    const QImage cutOuts(dir.filePath(QStringLiteral("turn-0006.png")));
    ASSERT_FALSE(cutOuts.isNull());
    const QRgb page = qRgb(0xF0, 0xFF, 0xFF);
    for (const QPoint corner : { QPoint(40, 80), QPoint(100, 80), QPoint(160, 111), QPoint(240, 64), QPoint(393, 127) })
        EXPECT_EQ(cutOuts.pixel(corner), page) << corner.x() << ", " << corner.y();
}

TEST(RendererCli, BinaryFilesAndHugeLinesRenderWithoutTrouble)
{
    QTemporaryDir dir;
    QByteArray junk;
    // 7919 is odd, so the product modulo 256 goes through all 256 byte values in every 256 steps
    // (0, 239, 222, ...), zero bytes and line ends among them. The largest product, 199999 x 7919,
    // is about 1.58 billion and still fits a 32-bit int.
    for (int i = 0; i < 200000; ++i)
        junk += char((i * 7919) % 256);
    // Another 4 MiB without a single line end, for the huge line.
    junk += QByteArray(4 << 20, 'x');
    // The number of turns is limited, since nobody can say where pages end in such bytes.
    const ProcessRun run = render({ "--turns", "3", writeStory(dir, junk) });
    EXPECT_EQ(run.status, 0);
}

// A device or FIFO is no story and no settings file: the story is not
// found, the settings are the defaults, and neither waits for input.
TEST(RendererCli, DevicesAndFifosAreNoFiles)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_TRUE(makeFifoAt(fifo));
    for (const QString& story : { fifo, QStringLiteral("/dev/zero") }) {
        const ProcessRun run = render({ story });
        EXPECT_EQ(run.status, 2) << story.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(u"TOLVE ファイルが見つかりません")) << story.toStdString();
    }
    // The story itself is a regular file, but both names in it lead to the FIFO, one of them in
    // another case. The run must pass over them and still draw the page.
    const QString story = writeStory(dir, "doc=PIPE\r\npic=pipe\r\nx\r\n");
    const ProcessRun run = render({ "--ini", fifo, "--out", dir.filePath("o"), story });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // 640 x 480 is the window size when no settings give one.
    EXPECT_EQ(QImage(dir.filePath("o/turn-0001.png")).size(), QSize(640, 480));
}

// A story named by code page 932 bytes, as a shell completes the name of
// one unpacked from a Windows archive, renders.
TEST(RendererCli, AStoryNamedInCodePage932BytesRenders)
{
    QTemporaryDir dir;
    const RawNamesRemover remover(QFile::encodeName(dir.path()));
    const QByteArray story = rawPath(dir.path(), QStringLiteral("絵本.tlv"));
    ASSERT_TRUE(writeRawFile(story, "x\r\n"));
    // The story's path is passed as bytes, after the other arguments, because a QString cannot
    // hold it without loss.
    const ProcessRun run
        = runWithNativeArgument(QStringLiteral(TOLVE_RENDER_EXE), { QStringLiteral("--out"), dir.filePath("o") }, story);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("o/turn-0001.png")));
}

namespace {

// The names a folder holds, by their bytes.
QList<QByteArray> rawEntries(const QByteArray& folder)
{
    QList<QByteArray> names;
    // Read with the system's own calls, because QDir would turn the names into text and lose bytes
    // that are not UTF-8. A folder that cannot be opened gives an empty list.
    if (DIR* listing = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(listing);
    }
    // readdir promises no order, so the names are sorted here and the caller sorts what it
    // expects.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Output paths named by code page 932 bytes are written exactly there, not
// into a twin folder whose name has U+FFFD in the place of the bytes.
TEST(RendererCli, WritesToOutputPathsGivenInCodePage932Bytes)
{
    QTemporaryDir dir;
    const RawNamesRemover remover(QFile::encodeName(dir.path()));
    const QString story = writeStory(dir, "x\r\n");
    const QByteArray folder = rawPath(dir.path(), QStringLiteral("出力"));
    const QByteArray thumbnail = rawPath(dir.path(), QStringLiteral("絵本.png"));
    struct Case final {
        QStringList arguments;
        QByteArray given;
        QByteArray written;
    };
    const Case cases[] = {
        { { "--turns", "1", story, "--out" }, folder, folder + "/turn-0001.png" },
        { { "--thumbnail", "64", story }, thumbnail, thumbnail },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        [&] {
            const ProcessRun run = runWithNativeArgument(QStringLiteral(TOLVE_RENDER_EXE), c.arguments, c.given);
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
            struct stat info {};
            ASSERT_EQ(::stat(c.written.constData(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_GT(info.st_size, 0);
        }();
    }
    QList<QByteArray> expected { "s.tlv", cp932Name(QStringLiteral("出力")), cp932Name(QStringLiteral("絵本.png")) };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rawEntries(QFile::encodeName(dir.path())), expected);
}

namespace {

// Runs a tool with arguments given by their bytes, as a shell passes names
// that are no text (see RunWithNativeArgument).
ProcessRun runNative(const QString& program, const QList<QByteArray>& arguments)
{
    QString script = QStringLiteral("exec \"$0\"");
    QStringList shell { QStringLiteral("-c"), QString(), program };
    for (const QByteArray& argument : arguments) {
        QString octal;
        for (const char byte : argument)
            octal += QStringLiteral("\\0%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
        script += QStringLiteral(" \"$(printf '%b' \"$%1\")\"").arg(shell.size() - 2);
        shell << octal;
    }
    shell[1] = script;
    return runProcess(QStringLiteral("/bin/sh"), shell);
}

ProcessRun renderNative(const QList<QByteArray>& arguments)
{
    return runNative(QStringLiteral(TOLVE_RENDER_EXE), arguments);
}

// A story whose folders and own name are every character of code page 932
// with a "\" as its second byte, one folder each, naming a document beside
// it and one in a folder of each such name; and the same story in a folder
// of plain names.
struct BackslashTrailStories final {
    BackslashTrailStories()
    {
        QByteArray folder = QFile::encodeName(dir.path());
        QByteArray lines = "doc=A.TXT\r\n";
        for (const QString& c : characters) {
            folder += '/' + cp932Name(c);
            makeRawFolder(folder);
            lines += "doc=" + cp932Name(c + u'\\' + c) + ".TXT\r\n";
        }
        plain = QFile::encodeName(dir.filePath("plain"));
        makeRawFolder(plain);
        for (const QByteArray& into : { folder, plain }) {
            writeRawFile(into + "/a.txt", "beside\r\n");
            for (const QString& c : characters) {
                makeRawFolder(into + '/' + cp932Name(c));
                writeRawFile(into + '/' + cp932Name(c) + '/' + cp932Name(c) + ".txt", cp932Name(c));
            }
        }
        story = folder + '/' + cp932Name(characters.join(QString())) + ".tlv";
        writeRawFile(story, lines);
        writeRawFile(plain + "/s.tlv", lines);
    }

    QTemporaryDir dir;
    RawNamesRemover remover { QFile::encodeName(dir.path()) };
    QStringList characters = backslashTrailCharacters();
    QByteArray story;
    QByteArray plain;
};

} // namespace

TEST(RendererCli, FindsNamesWhoseCodePage932BytesHoldABackslash)
{
    const BackslashTrailStories stories;
    const ProcessRun run = renderNative({ "--turns", "1", "--trace", stories.story });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QStringList texts;
    for (const QByteArray& line : run.out.split('\n')) {
        const QJsonObject op = QJsonDocument::fromJson(line).object();
        if (op.value("op") == "text")
            texts << op.value("text").toString();
    }
    EXPECT_EQ(texts, QStringList { "beside" } + stories.characters);

    const QByteArray out = QFile::encodeName(stories.dir.filePath("out.png"));
    const QByteArray plainOut = QFile::encodeName(stories.dir.filePath("plain.png"));
    ASSERT_EQ(renderNative({ "--thumbnail", "128", stories.story, out }).status, 0);
    ASSERT_EQ(renderNative({ "--thumbnail", "128", stories.plain + "/s.tlv", plainOut }).status, 0);
    EXPECT_EQ(QImage(QString::fromUtf8(out)), QImage(QString::fromUtf8(plainOut)));

    // tolve-check finds the story and every document it names.
    const ProcessRun check = runNative(QStringLiteral(TOLVE_CHECK_EXE), { stories.story });
    EXPECT_NE(check.status, 2) << check.err.toStdString();
    EXPECT_FALSE(check.out.contains("names no existing file")) << check.out.toStdString();
}

namespace {

// The op of each JSON line in text and the fields it has, as sorted names.
QMap<QString, QStringList> fieldsByOp(const QList<QByteArray>& lines)
{
    QMap<QString, QStringList> fields;
    for (const QByteArray& line : lines) {
        // A line that is no JSON object, such as the empty one after the last line break, parses
        // to an empty object and is left out. When an op occurs again, its later fields replace
        // the earlier ones.
        const QJsonObject op = QJsonDocument::fromJson(line).object();
        if (!op.isEmpty())
            fields.insert(op.value("op").toString(), op.keys());
    }
    return fields;
}

// The fields of each op as the help shows them: {"op":"name","field":VALUE,...}.
QMap<QString, QStringList> documentedFieldsByOp(const QString& help)
{
    // Matches from {"op":"name" up to the first closing brace, so an op shown in the help may hold
    // no nested braces.
    static const QRegularExpression op(QStringLiteral(R"re(\{"op":"(\w+)"[^}]*\})re"));
    // Only a quoted word with a colon after it is a field name; a quoted value has none.
    // {"op":"turn","n":1} gives op and n, with op counted just as keys() counts it in the trace.
    static const QRegularExpression field(QStringLiteral(R"re("(\w+)":)re"));
    QMap<QString, QStringList> fields;
    for (const QRegularExpressionMatch& shown : op.globalMatch(help)) {
        QStringList names;
        for (const QRegularExpressionMatch& name : field.globalMatch(shown.captured(0)))
            names.append(name.captured(1));
        // The help may show the fields in any order, while QJsonObject::keys() returns them
        // sorted.
        names.sort();
        fields.insert(shown.captured(1), names);
    }
    return fields;
}

} // namespace

// Other tools read the help: every line it had stays as it was.
TEST(RendererCli, HelpKeepsItsLinesAndAddsTheThumbnailAndTheTraceFormat)
{
    const ProcessRun run = render({ "--help" });
    ASSERT_EQ(run.status, 0);
    const QString help = QString::fromUtf8(run.out);
    // The help as it was before any option was added.
    const QByteArray earlier = readBytes(TOLVE_SOURCE_DIR "/tests/tools/data/render-usage-1.35.txt");
    // Any text starts with an empty one, so without this line a file that could not be read would
    // make the next check pass.
    ASSERT_FALSE(earlier.isEmpty());
    // Compared as bytes from the very beginning: new text may only follow the earlier help, never
    // stand before or inside it.
    EXPECT_TRUE(run.out.startsWith(earlier));
    EXPECT_TRUE(help.contains(u"\n  --thumbnail SIZE STORY OUT.png "));
    EXPECT_TRUE(help.contains(u"twips"));
}

// The help shows each op the trace writes with exactly the fields it has.
TEST(RendererCli, HelpShowsEveryTraceOpWithItsFields)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeBytes(dir.filePath("red.bmp"), bitmap(8, 8, qRgb(255, 0, 0))));
    // PAGESOUND brings the beep into the trace; COLOR256 works together with --depth 8 on the
    // command line.
    ASSERT_TRUE(writeBytes(dir.filePath("t.ini"), "[TOLVE]\r\nPAGESOUND=1\r\nCOLOR256=1\r\n"));
    // In 256-colour mode each turn shows one picture and erases the one before.
    const QString story = writeStory(dir,
        "frame=320,240,0\r\ncolor=00FF00\r\ncls\r\nvpic=red.bmp,0,0\r\npic=red.bmp,2,2,200\r\ntext\r\n");
    const ProcessRun run = render({ "--ini", dir.filePath("t.ini"), "--depth", "8", "--turns", "3", "--trace", story });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QMap<QString, QStringList> written = fieldsByOp(run.out.split('\n'));
    // Makes sure that the story has brought out all eight ops, so that the comparison below covers
    // each of them.
    EXPECT_EQ(written.keys(),
        (QStringList { "beep", "box", "clear", "copy", "end", "frame", "text", "turn" }));
    // The maps must be equal, so an op or a field fails the test whether it is missing from the
    // help or from the trace.
    EXPECT_EQ(documentedFieldsByOp(QString::fromUtf8(render({ "--help" }).out)), written);
}

// The lines the renderer said on standard error, without what Qt says of
// the environment.
static QList<QByteArray> said(const ProcessRun& run)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : run.err.split('\n')) {
        if (line.startsWith("tolve-render: "))
            lines.append(line);
    }
    return lines;
}

// The lines of one turn of a trace: from its "turn" line to its "end" line.
static QList<QByteArray> turnLines(const QByteArray& trace, int turn)
{
    QList<QByteArray> lines;
    bool inTurn = false;
    for (const QByteArray& line : trace.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject op = QJsonDocument::fromJson(line).object();
        if (op.value("op").toString() == u"turn")
            inTurn = op.value("n").toInt() == turn;
        if (inTurn)
            lines.append(line);
    }
    return lines;
}

TEST(RendererCli, APageIsThatTurnOfAWholeRunInPixelsAndTrace)
{
    QTemporaryDir dir;
    // The second page draws over the first, the fourth clears in its middle.
    const QString story = writeStory(dir,
        "frame=240,120,0\r\none\r\n//\r\nloc=4,2\r\ntwo\r\n//\r\ncls\r\nthree\r\n//\r\nfour;\r\ncls\r\nfive\r\n");
    const ProcessRun whole = render({ "--out", dir.filePath("all"), "--trace", story });
    ASSERT_EQ(whole.status, 0) << whole.err.toStdString();
    for (int turn = 1; turn <= 4; ++turn) {
        SCOPED_TRACE(turn);
        [&] {
            const QString out = dir.filePath(QStringLiteral("page%1").arg(turn));
            const ProcessRun one = render({ "--page", QString::number(turn), "--out", out, "--trace", story });
            ASSERT_EQ(one.status, 0) << one.err.toStdString();
            const QString name = QStringLiteral("turn-%1.png").arg(turn, 4, 10, QLatin1Char('0'));
            EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList { name });
            EXPECT_EQ(QImage(out + u'/' + name), QImage(dir.filePath("all/" + name)));
            EXPECT_EQ(one.out.trimmed().split('\n'), turnLines(whole.out, turn));
            EXPECT_EQ(said(one), QList<QByteArray> { "tolve-render: wrote " + (out + u'/' + name).toUtf8() });
        }();
    }
    // A story of fewer turns draws its last.
    const ProcessRun past = render({ "--page", "9", "--trace", story });
    EXPECT_EQ(past.out.trimmed().split('\n'), turnLines(whole.out, 4));
    for (const QStringList& bad : { QStringList { "--page", "0", story }, { "--page", "x", story },
             { "--page", "2", "--turns", "3", story }, { "--page", "1", "--thumbnail", "64", story, dir.filePath("t.png") } }) {
        const ProcessRun run = render(bad);
        EXPECT_EQ(run.status, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage: tolve-render")) << bad.join(' ').toStdString();
    }
}

TEST(RendererCli, OutNamesTheFilesWrittenAndThoseAnEarlierLongerRunLeft)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    const ProcessRun longer = render({ "--out", out, writeStory(dir, "a\r\n//\r\nb\r\n//\r\nc\r\n//\r\nd\r\n") });
    ASSERT_EQ(longer.status, 0);
    EXPECT_EQ(said(longer),
        QList<QByteArray> { QStringLiteral("tolve-render: wrote %1/turn-0001.png to %1/turn-0004.png (4 files)").arg(out).toUtf8() });
    // Files of other names are no run's.
    ASSERT_TRUE(writeBytes(out + "/turn-00005.png", "x"));
    ASSERT_TRUE(writeBytes(out + "/turn-006.png", "x"));
    ASSERT_TRUE(writeBytes(out + "/notes.txt", "x"));

    const ProcessRun shorter = render({ "--out", out, writeStory(dir, "a\r\n//\r\nb\r\n") });
    ASSERT_EQ(shorter.status, 0);
    EXPECT_EQ(said(shorter),
        (QList<QByteArray> { QStringLiteral("tolve-render: wrote %1/turn-0001.png to %1/turn-0002.png (2 files)").arg(out).toUtf8(),
            QStringLiteral("tolve-render: %1/turn-0003.png to %1/turn-0004.png (2 files) left from an earlier, longer run")
                .arg(out)
                .toUtf8() }));
    // They are left as they were.
    EXPECT_TRUE(QFile::exists(out + "/turn-0004.png"));
    // One page is no whole run: it says nothing of the others.
    const ProcessRun page = render({ "--out", out, "--page", "1", dir.filePath("s.tlv") });
    EXPECT_EQ(said(page), QList<QByteArray> { QStringLiteral("tolve-render: wrote %1/turn-0001.png").arg(out).toUtf8() });
    // Without --out nothing is said.
    EXPECT_EQ(said(render({ "--turns", "1", dir.filePath("s.tlv") })), QList<QByteArray>());
}

} // namespace tolve
