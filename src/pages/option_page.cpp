// The option groups of the other and panel pages: their template and Apply. UI thread only.
#include "pages/option_page.h"

#include "i18n/ui_text.h"
#include "kit/dialog_units.h"
#include "pages/control_names.h"
#include "pages/page_link.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace vx {

namespace {

// Builds a page of option groups from a table of rows and sends a row's code when its Apply is
// clicked. The constructor stacks one group box per row from the top down and keeps the final
// height for derived pages to size themselves by. OnInitDialog then widens and shifts the radios
// to suit the texts they now show, and names the controls. ApplyRadioOption reads the checked
// radio at the click, so no choice is stored here.
constexpr int kGroupX = 7;
constexpr int kGroupW = 156;
constexpr int kRadioX = 14;
constexpr int kApplyX = 124;
constexpr int kApplyW = 34;
constexpr int kGap = 3;
// Radios per line: a group of four takes two lines.
int RadiosPerLine(size_t count)
{
    // The result is a divisor in the constructor, so a row needs at least one choice.
    return count == 4 ? 2 : int(count);
}

} // namespace

QString TemplateText(uint32_t controlId, const char* fallback)
{
    // The fallback serves only when the table has no row for the control; a row with an empty text
    // gives an empty text.
    if (const UiTextEntry* row = FindUiTextEntry(g_ctrlTextTable, controlId))
        return QString::fromUtf8(row->m_strZh);
    return QString::fromUtf8(fallback);
}

OptionPage::OptionPage(uint32_t templateId, std::span<const OptionRow> rows, QWidget* parent)
    : KitFormPage(templateId, parent), m_rows(rows)
{
    int y = 3;
    for (const OptionRow& row : m_rows) {
        const std::span<const RadioChoice> radios = row.choices();
        const int perLine = RadiosPerLine(radios.size());
        // Rounds up: four radios at two per line give (4 + 1) / 2 = 2 lines and a height of 16 +
        // 26 = 42 units; two radios give one line and 29.
        const int lines = (int(radios.size()) + perLine - 1) / perLine;
        const int height = 16 + 13 * lines;
        AddControl<QGroupBox>(row.groupId, TemplateText(row.groupId))->setGeometry(DluRect(kGroupX, y, kGroupW, height));
        const int radioW = (kApplyX - kGap - kRadioX) / perLine;
        std::vector<uint32_t> ids;
        for (size_t i = 0; i < radios.size(); ++i) {
            const uint32_t id = radios[i].controlId;
            auto* radio = AddControl<QRadioButton>(id, TemplateText(id));
            radio->setGeometry(DluRect(kRadioX + radioW * int(i % perLine), y + 12 + 13 * int(i / perLine), radioW, 12));
            ids.push_back(id);
        }
        auto* group = AddRadioGroup({});
        // Each row has a button group of its own, so checking a radio in one row leaves the other
        // rows alone.
        for (uint32_t id : ids)
            group->addButton(GetDlgItem<QRadioButton>(id), int(id));
        auto* apply = AddControl<QPushButton>(row.applyId, TemplateText(row.applyId, "应用"));
        apply->setGeometry(DluRect(kApplyX, y + 11 + 6 * (lines - 1), kApplyW, 14));
        // The lambda keeps a reference into the span's table, not a copy, so the table must
        // outlive the page.
        connect(apply, &QPushButton::clicked, this, [this, &row] { ApplyRadioOption(row); });
        y += height + kGap;
    }
    // Includes the gap after the last group: a single one-line row ends at 3 + 29 + 3 = 35.
    m_nBottomDlu = y;
}

OptionPage::~OptionPage() = default;

bool OptionPage::OnInitDialog()
{
    // The translated texts may be longer than their slots: a radio then takes the width its text
    // needs and the next one on its line moves right, so no text runs into its neighbour.
    const int applyLeft = DluRect(kApplyX, 0, 0, 0).left();
    const int gap = DluRect(0, 0, kGap, 0).width();
    for (const OptionRow& row : m_rows) {
        // -1 means that no radio has been placed on the current line yet; a change of top edge
        // starts a new line.
        int lineRight = -1;
        int lineTop = -1;
        for (const RadioChoice& choice : row.choices()) {
            auto* radio = GetDlgItem<QRadioButton>(choice.controlId);
            if (radio == nullptr)
                continue;
            QRect place = radio->geometry();
            if (place.top() != lineTop)
                lineRight = -1;
            lineTop = place.top();
            if (lineRight >= 0 && place.left() < lineRight + gap)
                place.moveLeft(lineRight + gap);
            // With the left edge at 100, Apply at 300 and a gap of 6, a text needing 210 pixels
            // gets 194, so it stops short of Apply.
            place.setWidth(std::min(std::max(place.width(), radio->sizeHint().width()), applyLeft - gap - place.left()));
            radio->setGeometry(place);
            lineRight = place.right();
        }
    }
    for (const OptionRow& row : m_rows) {
        for (const RadioChoice& radio : row.choices())
            NameControlsByText(*this, {{radio.controlId, radio.controlId, row.groupId}});
        NameControlsByText(*this, {{row.applyId, row.applyId, row.groupId}});
    }
    return true;
}

void OptionPage::ApplyRadioOption(const OptionRow& row)
{
    SendToWall(row.address, row.ApplyText(GetCheckedRadioText(row.firstRadioId(), row.lastRadioId())));
}

} // namespace vx
