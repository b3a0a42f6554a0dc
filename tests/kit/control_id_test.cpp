// Control ids: set, changed, looked up among a dialog's direct children only, and gone with their
// control.
#include "kit/control_id.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ControlId, FindsTheFirstDirectChildOfAnIdAndNeverAnOwnedWindow)
{
    QDialog dialog;
    auto* first = new QLabel(&dialog);
    auto* second = new QLineEdit(&dialog);
    auto* repeated = new QPushButton(&dialog);
    auto* group = new QWidget(&dialog);
    auto* nested = new QLabel(group);
    auto* owned = new QDialog(&dialog);
    vx::SetDlgCtrlID(first, 10);
    vx::SetDlgCtrlID(second, 11);
    vx::SetDlgCtrlID(repeated, 10);
    vx::SetDlgCtrlID(nested, 12);
    vx::SetDlgCtrlID(owned, 13);

    EXPECT_EQ(vx::GetDlgCtrlID(second), 11u);
    EXPECT_EQ(vx::GetDlgCtrlID(group), 0u);
    EXPECT_EQ(vx::FindDlgItem(&dialog, 10), first);
    EXPECT_EQ(vx::FindDlgItem(&dialog, 11), second);
    EXPECT_EQ(vx::FindDlgItem(&dialog, 12), nullptr); // a child of a child
    EXPECT_EQ(vx::FindDlgItem(&dialog, 13), nullptr); // a window the dialog owns
    EXPECT_EQ(vx::FindDlgItem(group, 12), nested);

    // A control given a new id answers to that one only.
    vx::SetDlgCtrlID(second, 14);
    EXPECT_EQ(vx::FindDlgItem(&dialog, 11), nullptr);
    EXPECT_EQ(vx::FindDlgItem(&dialog, 14), second);
}

TEST(ControlId, AControlTakesItsIdAlongWhenItGoes)
{
    QDialog dialog;
    auto* gone = new QLabel(&dialog);
    auto* kept = new QLabel(&dialog);
    vx::SetDlgCtrlID(gone, 20);
    vx::SetDlgCtrlID(kept, 20);
    delete gone;
    EXPECT_EQ(vx::FindDlgItem(&dialog, 20), kept);

    // Widgets made after many went (their memory reused) start without an id.
    for (int i = 0; i < 50; ++i) {
        auto* temporary = new QLabel(&dialog);
        vx::SetDlgCtrlID(temporary, 30);
        delete temporary;
    }
    const auto fresh = std::make_unique<QLabel>();
    EXPECT_EQ(vx::GetDlgCtrlID(fresh.get()), 0u);
    EXPECT_EQ(vx::FindDlgItem(&dialog, 30), nullptr);
}

} // namespace
