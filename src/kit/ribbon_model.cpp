// The ribbon's plain data and its context handling. Owned by the main frame; UI thread only.
#include "kit/ribbon_model.h"

#include <algorithm>
#include <set>
#include <utility>

namespace vx {

// Holds the ribbon's content as data and answers queries about it. Panels are filled through the
// add functions, and categories join the model in tab order, the first fixed one becoming active.
// A context category starts hidden; showing it only flips its flag, and selecting it takes a
// separate setActiveCategory call. Once the panels are filled, assignKeyTips hands out the keys,
// first for the top level, then inside each category.
RibbonElement& RibbonPanel::addButton(CommandId id, const QString& text, int image)
{
    return elements.emplace_back(RibbonElement{.kind = RibbonElementKind::Button, .id = id, .text = text, .image = image});
}

RibbonElement& RibbonPanel::addEdit(CommandId id, const QString& label, int width, int spinMin, int spinMax,
                                    const QString& value)
{
    // The reference returned points into the panel's vector. Adding another element may move that
    // storage, so finish with one element before adding the next.
    return elements.emplace_back(RibbonElement{.kind = RibbonElementKind::Edit,
                                               .id = id,
                                               .text = label,
                                               .width = width,
                                               .spinMin = spinMin,
                                               .spinMax = spinMax,
                                               .value = value});
}

RibbonElement& RibbonPanel::addCombo(CommandId id, int width, const QStringList& items, int selected)
{
    return elements.emplace_back(
        RibbonElement{.kind = RibbonElementKind::Combo, .id = id, .width = width, .items = items, .selected = selected});
}

RibbonElement& RibbonPanel::addLabel(const QString& text)
{
    return elements.emplace_back(RibbonElement{.kind = RibbonElementKind::Label, .text = text});
}

void RibbonPanel::addSeparator()
{
    elements.emplace_back(RibbonElement{.kind = RibbonElementKind::Separator});
}

RibbonPanel& RibbonCategory::addPanel(const QString& panelName)
{
    RibbonPanel p;
    p.name = panelName;
    panels.push_back(std::move(p));
    // Valid until the next addPanel on this category, which may move the panels; removeAllPanels
    // ends it too.
    return panels.back();
}

RibbonCategory* RibbonModel::addCategory(const QString& name)
{
    auto cat = std::make_unique<RibbonCategory>();
    cat->name = name;
    m_categories.push_back(std::move(cat));
    if (!m_active)
        m_active = m_categories.back().get();
    // The vector may move its unique_ptrs as it grows, but the category each one owns stays put,
    // so m_active and callers can keep raw pointers.
    return m_categories.back().get();
}

RibbonCategory* RibbonModel::addContextCategory(const QString& tabName, const QString& caption,
                                                CommandId contextId, int color)
{
    auto cat = std::make_unique<RibbonCategory>();
    cat->name = tabName;
    cat->isContext = true;
    cat->contextId = contextId;
    cat->contextCaption = caption;
    cat->contextColor = color;
    // m_active is left alone here, even when it is null: only a visible category may be active.
    cat->visible = false;
    m_categories.push_back(std::move(cat));
    return m_categories.back().get();
}

bool RibbonModel::hideAllContextCategories()
{
    bool wasShown = false;
    for (const auto& cat : m_categories) {
        if (cat->isContext && cat->visible) {
            wasShown = true;
            cat->visible = false;
        }
    }
    // A hidden category must not stay active. With tabs A and B and context tab C active, hiding C
    // makes A active; had B been active, it would stay so.
    if (m_active && !m_active->visible) {
        const auto visible = visibleCategories();
        m_active = visible.empty() ? nullptr : visible.front();
    }
    return wasShown;
}

RibbonCategory* RibbonModel::findContextCategory(CommandId contextId) const
{
    // The first category with the id wins, in the order they were added, whether it is visible or
    // not.
    for (const auto& cat : m_categories) {
        if (cat->isContext && cat->contextId == contextId)
            return cat.get();
    }
    return nullptr;
}

bool RibbonModel::showContextCategory(CommandId contextId)
{
    RibbonCategory* cat = findContextCategory(contextId);
    if (!cat)
        return false;
    // Other context categories keep their state, so a caller wanting just one calls
    // hideAllContextCategories first. Showing a category that is already visible also returns
    // true.
    cat->visible = true;
    return true;
}

std::vector<const RibbonCategory*> RibbonModel::visibleCategories() const
{
    std::vector<const RibbonCategory*> out;
    for (const auto& cat : m_categories) {
        if (cat->visible)
            out.push_back(cat.get());
    }
    return out;
}

const RibbonCategory* RibbonModel::activeCategory() const
{
    return m_active;
}

void RibbonModel::setActiveCategory(const RibbonCategory* category)
{
    // Null or a hidden category leaves the current choice as it is. The pointer is stored as
    // given, so it must be one of this model's own categories.
    if (category && category->visible)
        m_active = category;
}

RibbonElement* RibbonModel::findVisibleElement(CommandId id)
{
    // The model is not const here, so neither is what the const lookup found in it.
    return const_cast<RibbonElement*>(std::as_const(*this).findVisibleElement(id));
}

const RibbonElement* RibbonModel::findVisibleElement(CommandId id) const
{
    for (const auto& cat : m_categories) {
        if (!cat->visible)
            continue;
        for (const RibbonPanel& panel : cat->panels) {
            for (const RibbonElement& e : panel.elements) {
                // Labels and separators all carry id 0, so a search for 0 finds nothing instead of
                // the first label.
                if (e.id == id && e.id != 0)
                    return &e;
            }
        }
    }
    return nullptr;
}

std::vector<CommandId> RibbonModel::commandIds() const
{
    std::vector<CommandId> ids;
    // The linear search keeps the ids in the order they are met, which a sorted set would lose.
    auto add = [&ids](CommandId id) {
        if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    };
    auto addCategory = [&add](const RibbonCategory& cat) {
        for (const RibbonPanel& panel : cat.panels) {
            for (const RibbonElement& e : panel.elements)
                add(e.id);
        }
    };
    addCategory(m_main);
    // Hidden context categories count too, unlike in findVisibleElement.
    for (const auto& cat : m_categories)
        addCategory(*cat);
    for (const RibbonTabButton& b : m_tabButtons) {
        add(b.id);
        for (const RibbonElement& e : b.menu)
            add(e.id);
    }
    return ids;
}

namespace {

// The keys of one level, handed out in order.
class KeyLevel {
public:
    void reserve(const QString& key)
    {
        // Stored in upper case because take compares upper-case letters. A longer key is stored
        // whole: "AB" does not block "A".
        if (!key.isEmpty())
            m_taken.insert(key.toUpper());
    }

    // The first free key among the source's word initials, then its other letters and digits, then
    // the digits 1 to 9 and the letters A to Z.
    QString take(const QString& source)
    {
        // Candidates are tried from left to right and may repeat, since a taken one is just
        // skipped. "Save As" gives S, A, then S, A, V, E, A, S: with S taken the key is A, with
        // both taken it is V.
        QString candidates;
        bool wordStart = true;
        for (QChar c : source) {
            const bool usable = c.unicode() < 128 && c.isLetterOrNumber();
            if (usable && wordStart)
                candidates += c.toUpper();
            wordStart = !usable;
        }
        for (QChar c : source) {
            if (c.unicode() < 128 && c.isLetterOrNumber())
                candidates += c.toUpper();
        }
        candidates += QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (QChar c : candidates) {
            const QString key(c);
            if (!m_taken.contains(key)) {
                m_taken.insert(key);
                return key;
            }
        }
        return QString(); // more than 35 at one level: the rest have none
    }

private:
    std::set<QString> m_taken;
};

void AssignCategoryKeys(RibbonCategory& category, const std::function<QString(CommandId)>& englishText)
{
    KeyLevel level;
    std::set<CommandId> seen;
    // Keys already given are reserved across all panels first; otherwise an element in an early
    // panel could take the key fixed for one in a later panel.
    for (const RibbonPanel& panel : category.panels) {
        for (const RibbonElement& e : panel.elements)
            level.reserve(e.keyTip);
    }
    for (RibbonPanel& panel : category.panels) {
        for (RibbonElement& e : panel.elements) {
            const bool reachable = e.kind == RibbonElementKind::Button || e.kind == RibbonElementKind::Edit ||
                                   e.kind == RibbonElementKind::Combo;
            // Elements that have a key keep it, so a later run fills only the gaps.
            if (!reachable || e.id == 0 || !e.keyTip.isEmpty())
                continue;
            // An id standing twice in one category is one element to the keyboard.
            if (!seen.insert(e.id).second)
                continue;
            // englishText may be an empty function, and its answer may be empty; either way the
            // element's own text is the source.
            const QString english = englishText ? englishText(e.id) : QString();
            e.keyTip = level.take(english.isEmpty() ? e.text : english);
        }
    }
}

} // namespace

void RibbonModel::assignKeyTips(const std::function<QString(CommandId)>& englishText)
{
    KeyLevel top;
    top.reserve(m_main.keyTip);
    // All three groups share one level, so every given key is reserved before the first take
    // below.
    for (const auto& cat : m_categories)
        top.reserve(cat->keyTip);
    for (const RibbonTabButton& tb : m_tabButtons)
        top.reserve(tb.keyTip);
    if (m_main.keyTip.isEmpty())
        m_main.keyTip = top.take(m_main.keySource);
    // Earlier categories get the better letters: with F and O free, "File" takes F and "Format"
    // then gets O. Hidden context categories get their keys now as well, so showing one later
    // changes no other tab's key.
    for (const auto& cat : m_categories) {
        if (cat->keyTip.isEmpty())
            cat->keyTip = top.take(cat->keySource.isEmpty() ? cat->name : cat->keySource);
    }
    for (RibbonTabButton& tb : m_tabButtons) {
        if (!tb.keyTip.isEmpty())
            continue;
        // A button that only opens its menu has id 0 and no command text to ask for, so its own
        // text is used.
        const QString english = tb.id != 0 && englishText ? englishText(tb.id) : QString();
        tb.keyTip = top.take(english.isEmpty() ? tb.text : english);
    }
    // Each call starts a fresh KeyLevel, so the same letter may serve in several categories.
    AssignCategoryKeys(m_main, englishText);
    for (const auto& cat : m_categories)
        AssignCategoryKeys(*cat, englishText);
}

} // namespace vx
