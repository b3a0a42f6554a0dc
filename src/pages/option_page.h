// What the other-options and panel-options pages share: each option a group of radios with its own
// Apply, which sends the row's code with the value of the checked radio's text (or the row's
// fallback). The pages remember nothing: no radio is checked at start. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "link/page_command_tables.h"

#include <span>

namespace vx {

class OptionPage : public KitFormPage {
    Q_OBJECT
public:
    OptionPage(uint32_t templateId, std::span<const OptionRow> rows, QWidget* parent = nullptr);
    ~OptionPage() override;

    // Apply of one row: the first checked radio from the row's lowest id to its highest, its text
    // against the row's table texts, the code sent at once.
    void ApplyRadioOption(const OptionRow& row);

protected:
    // Names each radio and Apply by its group as well, in the language of the translation: the
    // groups repeat "Apply", "On" and "Off".
    bool OnInitDialog() override;

    // The template's bottom edge in dialog units, below the last group.
    int BottomDlu() const { return m_nBottomDlu; }

private:
    std::span<const OptionRow> m_rows;
    int m_nBottomDlu = 0;
};

// The text a template gives a control: the Chinese column of its table row, else `fallback`.
QString TemplateText(uint32_t controlId, const char* fallback = "");

} // namespace vx
