// The server address box on its own: the pastes that come by other ways than Ctrl+V (Shift+Insert,
// the field's own menu) fill the box as Ctrl+V does, and a fill from a found server stays within
// 0..255. Offscreen; every window it opens is closed.
#include "link_ui/ipv4_address_edit.h"

#include "kit/message_box.h"
#include "support/wait_until.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Ipv4AddressEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_box.resize(200, 24);
        m_box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_box));
    }
    void TearDown() override { m_box.close(); }

    static QStringList Fields(const vx::Ipv4AddressEdit& box)
    {
        QStringList fields;
        for (int n = 0; n < 4; ++n)
            fields << box.Field(n)->text();
        return fields;
    }

    vx::Ipv4AddressEdit m_box;
};

TEST_F(Ipv4AddressEditTest, EveryWayOfPastingFillsTheFourFields)
{
    const struct {
        const char* name;
        std::function<void(QLineEdit*)> paste;
    } ways[] = {
        {"Shift+Insert", [](QLineEdit* field) { QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the field's menu",
         [](QLineEdit* field) {
             // The menu runs its own loop: its Paste is chosen from inside it.
             QTimer::singleShot(0, [] {
                 auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                 ASSERT_NE(menu, nullptr);
                 QAction* paste = nullptr;
                 for (QAction* action : menu->actions()) {
                     if (action->text().startsWith(QLineEdit::tr("&Paste")))
                         paste = action;
                 }
                 ASSERT_NE(paste, nullptr);
                 ASSERT_TRUE(paste->isEnabled());
                 paste->trigger();
                 menu->close();
             });
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
             QApplication::sendEvent(field, &event);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        m_box.SetFields(std::nullopt);
        vx::MessageBoxRecorder notices;
        QApplication::clipboard()->setText(QStringLiteral("10.20.30.400"));
        way.paste(m_box.Field(1));
        EXPECT_EQ(Fields(m_box), (QStringList{"10", "20", "30", "255"}));
        EXPECT_EQ(m_box.Text(), QStringLiteral("10.20.30.255"));
        EXPECT_TRUE(m_box.IsModified());
        EXPECT_EQ(notices.shown().size(), 1u);
        // Not an address: into the one field as digits only; a text with anything else is refused
        // whole, even where the field could keep its first digit.
        QApplication::clipboard()->setText(QStringLiteral("4a"));
        way.paste(m_box.Field(0));
        EXPECT_EQ(m_box.Field(0)->text(), QStringLiteral("10"));
        m_box.Field(2)->clear();
        QApplication::clipboard()->setText(QStringLiteral("7"));
        way.paste(m_box.Field(2));
        EXPECT_EQ(m_box.Field(2)->text(), QStringLiteral("7"));
    }
}

TEST_F(Ipv4AddressEditTest, AFillKeepsEveryFieldWithin255AndTellsOnce)
{
    vx::MessageBoxRecorder notices;
    m_box.TypeAddress(QStringLiteral("999.1.256.7"));
    EXPECT_EQ(Fields(m_box), (QStringList{"255", "1", "255", "7"}));
    EXPECT_EQ(notices.shown().size(), 1u);
    m_box.TypeAddress(QStringLiteral("192.168.1.100"));
    EXPECT_EQ(m_box.Text(), QStringLiteral("192.168.1.100"));
    EXPECT_EQ(notices.shown().size(), 1u);
}

} // namespace
