#include "PictureBytes.h"
#include "StoryHarness.h"
#include "app/PageNotice.h"
#include "app/PageView.h"
#include "app/ViewerWindow.h"
#include "base/Settings.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace tolve {

namespace {

// What a screen reader's bridge is told of the page, while the listener
// lives: the texts inserted into the page at each text update, and what its
// notice told. Qt sends them only while a bridge listens: on X11 with an
// AT-SPI bus and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (the test
// app.x11-accessibility), never under the offscreen platform.
class TextListener final {
public:
    explicit TextListener(const PageView& page)
        : m_page(page)
    {
        s_listener = this;
        m_before = QAccessible::installUpdateHandler(&TextListener::take);
        // The bridge learns from the bus that it is wanted only once the
        // event loop runs; the deadline only guards a hang.
        m_listening = qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")
            && QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
        if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
            EXPECT_TRUE(m_listening) << "no AT-SPI bridge came up";
        }
    }
    ~TextListener()
    {
        QAccessible::installUpdateHandler(m_before);
        s_listener = nullptr;
    }
    TextListener(const TextListener&) = delete;
    TextListener& operator=(const TextListener&) = delete;

    bool listening() const { return m_listening; }
    // What was announced since it was last asked.
    QStringList takeAnnounced() { return std::exchange(m_announced, {}); }
    // What the notice told since it was last asked.
    QStringList takeTold() { return std::exchange(m_told, {}); }

private:
    static void take(QAccessibleEvent* event)
    {
        if (!s_listener)
            return;
        const PageView& page = s_listener->m_page;
        if (event->object() == &page && event->type() == QAccessible::TextUpdated)
            s_listener->m_announced.append(static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted());
        // Orca 43 speaks a notification shown; Qt 6.8 on announces instead.
        if (event->object() == static_cast<const QObject*>(&page.notice()) && event->type() == QAccessible::ObjectShow)
            s_listener->m_told.append(page.notice().text());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->object() == &page && event->type() == QAccessible::Announcement)
            s_listener->m_told.append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
#endif
    }

    static inline TextListener* s_listener = nullptr;
    const PageView& m_page;
    QAccessible::UpdateHandler m_before = nullptr;
    bool m_listening = false;
    QStringList m_announced;
    QStringList m_told;
};

// What a screen reader finds on the page after a turn.
struct PageHeard final {
    QString text;
    QString description;
    // Whether the turn announced the text, which it does when it changed.
    bool announced = true;
    // What the turn told the reader: nothing, when empty.
    QString news;
};

// A new text: read whole, then the pictures.
PageHeard announced(const QString& text, const QString& description = {})
{
    QStringList news;
    if (!text.isEmpty())
        news.append(text);
    if (!description.isEmpty())
        news.append(description);
    return { text, description, true, news.join(u'\n') };
}

// The text the turn before left: only pictures it did not have are news.
PageHeard unannounced(const QString& text, const QString& description = {}, const QString& news = {})
{
    return { text, description, false, news };
}

void expectHeard(PageView& view, const PageHeard& expected, TextListener& listener)
{
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::Document);
    EXPECT_EQ(page->text(QAccessible::Name), QString());
    ASSERT_NE(page->textInterface(), nullptr);
    EXPECT_EQ(page->textInterface()->text(0, -1), expected.text);
    EXPECT_EQ(page->textInterface()->characterCount(), expected.text.size());
    EXPECT_EQ(page->text(QAccessible::Description), expected.description);
    if (!expected.news.isEmpty()) {
        EXPECT_EQ(view.notice().text(), expected.news);
    }
    if (listener.listening()) {
        EXPECT_EQ(listener.takeAnnounced(), expected.announced ? QStringList { expected.text } : QStringList {});
        EXPECT_EQ(listener.takeTold(), expected.news.isEmpty() ? QStringList {} : QStringList { expected.news });
    }
}

void skipUnheardAnnouncements(const TextListener& listener)
{
    if (!listener.listening())
        GTEST_SKIP() << "text, description and notice checked; announcements only where an AT-SPI bridge listens";
}

struct PagesCase final {
    const char* name;
    int colorDepth;
    std::vector<std::pair<QString, QByteArray>> files;
    QStringList story;
    // What each turn shows, from the first.
    std::vector<PageHeard> turns;
};

void PrintTo(const PagesCase& pages, std::ostream* out)
{
    *out << pages.name;
}

class PageSpeaks : public testing::TestWithParam<PagesCase> { };

// The page view shows each turn of a session as the viewer window does.
TEST_P(PageSpeaks, ItsPrintedTextAndPicturesAfterEveryTurn)
{
    const PagesCase& pages = GetParam();
    StoryHarness story(pages.colorDepth);
    for (const auto& [name, bytes] : pages.files)
        story.write(name, bytes);
    story.setStory(pages.story);
    PageView view(story.page, nullptr);
    // A page tells its news only to a reader at its window.
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    TextListener listener(view);
    for (std::size_t turn = 0; turn < pages.turns.size(); ++turn) {
        SCOPED_TRACE(testing::Message() << "turn " << turn + 1);
        story.turn();
        view.showPage(story.session.storyPath(), story.viewer.printedPage());
        EXPECT_EQ(view.storyName(), QStringLiteral("story.tlv"));
        expectHeard(view, pages.turns[turn], listener);
    }
    skipUnheardAnnouncements(listener);
}

const QByteArray Picture = bitmap(4, 4, qRgb(0, 0, 255));

INSTANTIATE_TEST_SUITE_P(Pages, PageSpeaks,
    testing::Values(
        PagesCase { "PlainText", 32, {}, { "一行目", "二行目", "//", "三行目" },
            { announced("一行目\n二行目"), announced("三行目"), announced("一行目\n二行目") } },
        PagesCase { "ContinuedLines", 32, {},
            { "始まりは、;", "続いて;", "終わる。", "次の行", "//", "space=2,4", "広い;", "文字" },
            { announced("始まりは、続いて終わる。\n次の行"), announced("広い文字") } },
        PagesCase { "Document", 32, { { "readme.txt", "doc line one\r\ncls\r\n" } },
            { "前", "doc=readme.txt,2,3", "doc=none.txt,0,0", "後" }, { announced("前\ndoc line one\ncls\n後") } },
        PagesCase { "ClearInMidPage", 32, { { "a.bmp", Picture } },
            { "消える", "pic=a.bmp,0,0", "続く;", "cls", "残る" }, { announced("残る") } },
        PagesCase { "PicturesByFileName", 32, { { "tile.bmp", Picture }, { "pics/Hills.bmp", Picture } },
            { "backpic=tile.bmp", "pic=pics\\HILLS.BMP,0,0", "pic=missing.bmp,0,0", "vpic=tile.bmp,10,10", "絵" },
            { announced("絵", "tile\nHills") } },
        PagesCase { "Colour256OnePictureATurn", 8,
            { { "one.bmp", Picture }, { "two.bmp", Picture }, { "three.bmp", Picture } },
            { "hicolor=1", "顔", "pic=one.bmp,0,0", "pic=two.bmp,2,0", "pic=three.bmp,4,0", "//", "次" },
            { announced("顔", "one"), unannounced("顔", "two", "two"), unannounced("顔", "three", "three"),
                announced("次") } },
        PagesCase { "EmptyPages", 32, {}, { "//", "文", "//", "//", "また" },
            { unannounced(""), announced("文"), announced(""), announced("また") } }),
    [](const testing::TestParamInfo<PagesCase>& pages) { return std::string(pages.param.name); });

// The notice is what Orca 43 speaks of a turn: a notification inside the
// page, found by assistive technology only.
TEST(PageNotice, IsThePagesNotificationChild)
{
    StoryHarness story(32);
    story.setStory({ "一行目" });
    PageView view(story.page, nullptr);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    story.turn();
    view.showPage(story.session.storyPath(), story.viewer.printedPage());
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->childCount(), 1);
    QAccessibleInterface* notice = page->child(0);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->text(QAccessible::Name), QStringLiteral("一行目"));
    EXPECT_EQ(page->indexOfChild(notice), 0);
    EXPECT_EQ(notice->parent(), page);
    EXPECT_EQ(notice->childCount(), 0);
    // Sighted readers see nothing of it: the page has no child widget.
    EXPECT_TRUE(view.findChildren<QWidget*>().isEmpty());
}

// A turn while the reader is away from the window (a dialog, the viewer
// still opening) is told once the page has the keyboard again.
TEST(PageNotice, WaitsForTheReaderAtTheWindow)
{
    StoryHarness story(32);
    story.setStory({ "一行目", "//", "二行目" });
    PageView view(story.page, nullptr);
    view.setFocusPolicy(Qt::StrongFocus);
    story.turn();
    view.showPage(story.session.storyPath(), story.viewer.printedPage());
    EXPECT_EQ(view.notice().text(), QString());
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.notice().text() == QStringLiteral("一行目"); }, 5000));
    story.turn();
    view.showPage(story.session.storyPath(), story.viewer.printedPage());
    EXPECT_EQ(view.notice().text(), QStringLiteral("二行目"));
}

// The demo in the viewer window, turned with Space from its first page to
// the first page again.
TEST(DemoSpeaks, EveryPageAsTheWindowTurnsIt)
{
    const QString first = QStringLiteral("トルヴェへようこそ。\nこれは絵入りの物語を一ページずつ読むためのビューアです。\n\n"
                                         "Enter、スペース、左クリックで次のページへ進みます。\n"
                                         "Shift を押しながら左クリックすると、同じページをもう一度表示します。\n"
                                         "右クリックか Esc でメニューが開きます。\n（ページの区切りは「//」の一行です）");
    const std::vector<PageHeard> pages {
        announced(first),
        announced(QStringLiteral("文字の位置\nloc= は文字のマス目で位置を決めます（ここは 4,4）。\n"
                         "vloc= はピクセルで決めます\n（ここは 320,160）\nまん中から左へ十マス。\n右下から数えた位置。")),
        announced(QStringLiteral("行の続きと文字の間隔\n一行の最後に「;」を書くと、次の行が同じ行に続きます。\n"
                         "間隔を広げた文字は、\n一字ごとに二ピクセル空きます。\n\n間隔を元に戻しました。\n"
                         ";で始まる行も txt= で書けば表示されます。")),
        announced(QStringLiteral("フォントと色\n明朝体の文字です。\n少し大きなゴシック体。\n小さな文字。\n赤い文字、青い文字、緑の文字。")),
        announced(QStringLiteral("絵の配置\n（backpic= で壁紙を敷き、pic= で絵をまん中に置きました）"), QStringLiteral("BRICK\nHILLS")),
        announced(QStringLiteral("切り抜きと拡大\n一枚の絵から三つを切り抜き、二つは二倍にしました。\n右下の風景は半分の大きさです。"),
            QStringLiteral("SPRITES\nHILLS")),
        announced(QStringLiteral("256色モード\n256色の画面では、このページの顔を一枚ずつ表示します。\nページをめくるたびに次の顔が現れます。"),
            QStringLiteral("FACE1\nFACE2\nFACE3")),
        announced(QStringLiteral("テキスト文書\nこれは doc= で読み込まれたテキスト文書です。\n文書の行はコマンドとして解釈されません：\n"
                         "loc=0,0\ncls\nどの行も同じ左端から、一行ずつ下へ並びます。\n（doc= で別のテキストファイルをそのまま表示しました）")),
        announced(QStringLiteral("おしまい。\n次のページで最初に戻ります。")),
        announced(first),
    };
    ViewerWindow window(Settings {}, QStringLiteral(TOLVE_SOURCE_DIR "/examples/demo/tolve.tlv"));
    auto& page = static_cast<PageView&>(window.pageWidget());
    TextListener listener(page);
    window.show();
    ASSERT_TRUE(window.pageShown());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The story is named by the window, the page read by its text.
    EXPECT_EQ(window.accessibleDescription(), QStringLiteral("tolve.tlv"));
    for (std::size_t turn = 0; turn < pages.size(); ++turn) {
        SCOPED_TRACE(testing::Message() << "page turn " << turn);
        if (turn > 0)
            QTest::keyClick(&page, Qt::Key_Space);
        expectHeard(page, pages[turn], listener);
    }
    skipUnheardAnnouncements(listener);
}

} // namespace

} // namespace tolve
