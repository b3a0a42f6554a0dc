// Lookups over the UI text tables and the language byte that picks their column. The tables are
// constant, so the lookups run on any thread; g_language changes only on the UI thread before a restart.
#include "i18n/ui_text.h"

constinit uint8_t g_language = 1;

const UiTextEntry* FindUiTextEntry(std::span<const UiTextEntry> table, uint32_t id)
{
    for (const UiTextEntry& row : table) {
        if (row.m_nId == id)
            return &row;
    }
    return nullptr;
}

namespace {

QString TextOf(std::span<const UiTextEntry> table, uint32_t id)
{
    const UiTextEntry* row = FindUiTextEntry(table, id);
    return row ? QString::fromUtf8(row->text(g_language)) : QString();
}

} // namespace

QString GetUiText(uint32_t id)
{
    return TextOf(g_msgTextTable, id);
}

QString GetEnglishUiText(uint32_t id)
{
    const UiTextEntry* row = FindUiTextEntry(g_msgTextTable, id);
    return row ? QString::fromUtf8(row->m_strEn) : QString();
}

QString GetControlText(uint32_t id)
{
    return TextOf(g_ctrlTextTable, id);
}

QString GetDialogCaption(uint32_t id)
{
    return TextOf(g_dlgCaptionTable, id);
}
