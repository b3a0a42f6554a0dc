// The three UI text tables (dialog captions, messages, control texts) and their lookups. The tables
// are constant arrays built before main(); g_language picks the column. UI thread only.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>

struct UiTextEntry {
    uint32_t m_nId;
    const char* m_strZh; // UTF-8 in the source; GBK only where it reaches Setting.ini or a device
    const char* m_strEn;

    const char* text(uint8_t language) const { return language == 1 ? m_strEn : m_strZh; }
};

// 0 Chinese, 1 English. 1 until the settings are loaded.
extern uint8_t g_language;

extern const std::span<const UiTextEntry> g_dlgCaptionTable;
extern const std::span<const UiTextEntry> g_msgTextTable;
extern const std::span<const UiTextEntry> g_ctrlTextTable;

// The row of an id in one table, or nullptr.
const UiTextEntry* FindUiTextEntry(std::span<const UiTextEntry> table, uint32_t id);

// The text of a message or command id in the current language; empty when the id has no row.
QString GetUiText(uint32_t id);
// The English text of a message or command id whatever the language, for what must be the same
// in both (the ribbon's key tips); empty when the id has no row.
QString GetEnglishUiText(uint32_t id);
// The text of a control id in the current language; empty when the id has no row.
QString GetControlText(uint32_t id);
// The caption of a dialog id in the current language; empty when the id has no row.
QString GetDialogCaption(uint32_t id);
