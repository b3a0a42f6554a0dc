// The command registry's routing and update pass. Owned by the main frame; UI thread only.
#include "kit/command_registry.h"

#include <QAction>
#include <QTimer>

#include <algorithm>

namespace vx {

CommandTarget::~CommandTarget()
{
    if (m_registry)
        m_registry->removeTarget(this);
}

CommandRegistry::CommandRegistry(QObject* parent) : QObject(parent) {}

CommandRegistry::~CommandRegistry()
{
    for (const Link& link : m_chain)
        link.target->m_registry = nullptr;
}

void CommandRegistry::addTarget(CommandTarget* target, CommandLevel level)
{
    if (!target)
        return;
    if (target->m_registry)
        target->m_registry->removeTarget(target);
    // Keep the chain sorted by level, each level in the order its targets joined.
    const auto pos = std::find_if(m_chain.begin(), m_chain.end(),
                                  [level](const Link& link) { return link.level > level; });
    m_chain.insert(pos, Link{target, level});
    target->m_registry = this;
    requestUpdate();
}

void CommandRegistry::removeTarget(CommandTarget* target)
{
    const auto pos = std::find_if(m_chain.begin(), m_chain.end(),
                                  [target](const Link& link) { return link.target == target; });
    if (pos == m_chain.end())
        return;
    m_chain.erase(pos);
    target->m_registry = nullptr;
    requestUpdate();
}

QAction* CommandRegistry::action(CommandId id)
{
    if (QAction* existing = findAction(id))
        return existing;
    auto* act = new QAction(this);
    act->setData(QVariant::fromValue(id));
    // The pass decides; until it has run, an unhandled id must not look clickable.
    act->setEnabled(route(id) != nullptr);
    connect(act, &QAction::triggered, this, [this, id] { dispatch(id); });
    m_actions.emplace(id, act);
    applyUpdate(id, act);
    return act;
}

QAction* CommandRegistry::findAction(CommandId id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

CommandTarget* CommandRegistry::route(CommandId id) const
{
    for (const Link& link : m_chain) {
        if (link.target->handles(id))
            return link.target;
    }
    return nullptr;
}

CommandUi CommandRegistry::query(CommandId id) const
{
    CommandUi ui(id);
    CommandTarget* target = route(id);
    if (!target)
        ui.Enable(false);
    else
        target->onUpdate(id, ui);
    return ui;
}

bool CommandRegistry::dispatch(CommandId id)
{
    CommandTarget* target = route(id);
    if (!target)
        return false;
    CommandUi ui(id);
    target->onUpdate(id, ui);
    if (!ui.enabled())
        return false;
    ++m_dispatchDepth;
    // The handler may remove or destroy its own target (a rebuild after a login); the pointer is not
    // used again after this call.
    target->onCommand(id);
    --m_dispatchDepth;
    if (m_dispatchDepth == 0)
        updateAll();
    return true;
}

void CommandRegistry::applyUpdate(CommandId id, QAction* act) const
{
    const CommandUi ui = query(id);
    act->setEnabled(ui.enabled());
    if (ui.checked()) {
        act->setCheckable(true);
        act->setChecked(*ui.checked());
    } else if (act->isCheckable()) {
        // Qt toggles a checkable action on a click; put back what the last rule said.
        act->setChecked(act->property("vxChecked").toBool());
    }
    if (ui.checked())
        act->setProperty("vxChecked", *ui.checked());
    if (ui.text() && act->text() != *ui.text())
        act->setText(*ui.text());
}

void CommandRegistry::updateAll()
{
    m_updateQueued = false;
    for (const auto& [id, act] : m_actions)
        applyUpdate(id, act);
    emit updated();
}

void CommandRegistry::requestUpdate()
{
    if (m_updateQueued)
        return;
    m_updateQueued = true;
    QTimer::singleShot(0, this, [this] {
        if (m_updateQueued)
            updateAll();
    });
}

} // namespace vx
