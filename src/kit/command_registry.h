// The command registry: one QAction per command id, the routing chain view -> frame -> application, and
// the update pass that sets every action's enabled, checked and text state from the handlers' update
// rules. Owned by the main frame; UI thread only.
//
// How to use it:
//   - A handler class derives from vx::CommandTarget and answers handles(id) for the ids it serves.
//   - It joins the chain with registry.addTarget(this, vx::CommandLevel::View) (or Frame, App) and leaves
//     it with removeTarget(this) before it is destroyed (the CommandTarget destructor does that too).
//   - Widgets (ribbon buttons, status panes, menus) take registry.action(id) or call dispatch(id).
//   - A command goes to the first target that handles it: all View targets in the order they were added,
//     then the Frame targets, then the App targets. An id nobody handles is disabled by the update pass.
//   - The update pass runs after every handled command and whenever requestUpdate() is called; nothing
//     polls. So code that changes state an update rule reads (the link's state, the access level, the
//     current source, a setting, a dialog's open flag, the cycle running, the preview choice, ...)
//     outside a command handler calls requestUpdate(); requests in a row give one pass.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class QAction;

namespace vx {

using CommandId = uint32_t;

// What an update rule may set on a command's elements. Whatever a rule leaves alone keeps its value:
// enabled starts true for a handled command, checked and text stay as they were unless set.
class CommandUi {
public:
    explicit CommandUi(CommandId id) : m_id(id) {}

    CommandId id() const { return m_id; }
    void Enable(bool enable = true) { m_enabled = enable; }
    void SetCheck(bool check = true) { m_checked = check; }
    // A radio mark is shown as a check mark; the two only differ in how a menu draws them.
    void SetRadio(bool radio = true) { m_checked = radio; }
    void SetText(const QString& text) { m_text = text; }

    bool enabled() const { return m_enabled; }
    const std::optional<bool>& checked() const { return m_checked; }
    const std::optional<QString>& text() const { return m_text; }

private:
    CommandId m_id;
    bool m_enabled = true;
    std::optional<bool> m_checked;
    std::optional<QString> m_text;
};

enum class CommandLevel { View = 0, Frame = 1, App = 2 };

class CommandRegistry;

// One link of the routing chain. handles() must not change its answer while a command is routed.
class CommandTarget {
public:
    CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;
    virtual ~CommandTarget();

    virtual bool handles(CommandId id) const = 0;
    virtual void onCommand(CommandId id) = 0;
    // The update rule of a handled id; the default leaves the command enabled and untouched.
    virtual void onUpdate(CommandId id, CommandUi& ui) {}

private:
    friend class CommandRegistry;
    CommandRegistry* m_registry = nullptr;
};

class CommandRegistry : public QObject {
    Q_OBJECT
public:
    explicit CommandRegistry(QObject* parent = nullptr);
    ~CommandRegistry() override;

    // A target belongs to at most one registry; adding it again moves it to the end of its level.
    void addTarget(CommandTarget* target, CommandLevel level);
    void removeTarget(CommandTarget* target);

    // The one action of an id, made on first use and owned by the registry. Triggering it dispatches.
    QAction* action(CommandId id);
    // The action of an id if one was made, else nullptr.
    QAction* findAction(CommandId id) const;

    // The target that would receive the id now, or nullptr.
    CommandTarget* route(CommandId id) const;
    // Routes the command; false when no target handles it or its update rule disables it. A handled
    // command is followed by an update pass.
    bool dispatch(CommandId id);
    // The update rule's verdict on one id without touching any action.
    CommandUi query(CommandId id) const;

    // Runs the update pass over every action now.
    void updateAll();
    // Asks for an update pass at the next turn of the event loop: the one way a change of state the
    // rules read reaches them outside a command. Several requests in a row give one pass.
    void requestUpdate();

signals:
    // After each update pass.
    void updated();

private:
    struct Link {
        CommandTarget* target;
        CommandLevel level;
    };

    void applyUpdate(CommandId id, QAction* action) const;

    std::vector<Link> m_chain;
    std::map<CommandId, QAction*> m_actions;
    bool m_updateQueued = false;
    int m_dispatchDepth = 0;
};

} // namespace vx
