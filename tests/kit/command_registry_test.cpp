// Routing and update pass of the command registry, with scripted targets. UI thread.
#include "kit/command_registry.h"

#include <QAction>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using vx::CommandId;
using vx::CommandLevel;
using vx::CommandUi;

// Drives a registry with scripted targets that write "name:id" into one shared log, so a test can
// read there who received a command. A target claims a fixed set of ids; two optional callbacks
// decide what state it gives in an update pass and what its handler does beyond logging. The tests
// join targets at a level, then check who wins a shared id, what a pass changes on the actions and
// which side may be destroyed first. The log is only borrowed, so every test declares it before
// its targets.
class ScriptedTarget : public vx::CommandTarget {
public:
    ScriptedTarget(std::string name, std::set<CommandId> ids, std::vector<std::string>* log)
        : m_name(std::move(name)), m_ids(std::move(ids)), m_log(log)
    {
    }

    bool handles(CommandId id) const override { return m_ids.count(id) != 0; }
    void onCommand(CommandId id) override
    {
        m_log->push_back(m_name + ":" + std::to_string(id));
        // The callback may destroy this target, so the log entry is written before it and no
        // member is read after it.
        if (m_onCommand)
            m_onCommand(id);
    }
    void onUpdate(CommandId id, CommandUi& ui) override
    {
        ++m_updates;
        if (m_rule)
            m_rule(id, ui);
    }

    std::string m_name;
    std::set<CommandId> m_ids;
    std::vector<std::string>* m_log;
    std::function<void(CommandId, CommandUi&)> m_rule;
    std::function<void(CommandId)> m_onCommand;
    int m_updates = 0;
};

TEST(CommandRegistry, RoutesViewThenFrameThenApp)
{
    std::vector<std::string> log;
    vx::CommandRegistry reg;
    // Added out of order on purpose: the level decides, not the order of joining.
    ScriptedTarget app("app", {57664, 57665, 32843}, &log);
    // 32843 is claimed at all three levels, 32846 by frame and view, and 32771 by both View
    // targets, so those cases have a real choice to make.
    ScriptedTarget frame("frame", {32836, 32843, 32846}, &log);
    ScriptedTarget view("view", {32843, 32846, 32771}, &log);
    ScriptedTarget nav("nav", {32771, 40072}, &log);
    reg.addTarget(&app, CommandLevel::App);
    reg.addTarget(&frame, CommandLevel::Frame);
    reg.addTarget(&view, CommandLevel::View);
    reg.addTarget(&nav, CommandLevel::View);

    const struct {
        CommandId id;
        bool routed;
        const char* receiver;
    } cases[] = {
        {32843, true, "view:32843"},  // the view wins over frame and app
        {32846, true, "view:32846"},
        {32771, true, "view:32771"},  // first View target that joined
        {40072, true, "nav:40072"},
        {32836, true, "frame:32836"},
        {57664, true, "app:57664"},
        {12345, false, nullptr},
    };
    for (const auto& c : cases) {
        log.clear();
        EXPECT_EQ(reg.dispatch(c.id), c.routed) << c.id;
        if (c.receiver) {
            // Exactly one entry means the command stopped at its first taker; ASSERT, because
            // log[0] is read next.
            ASSERT_EQ(log.size(), 1u) << c.id;
            EXPECT_EQ(log[0], c.receiver);
        } else {
            EXPECT_TRUE(log.empty()) << c.id;
        }
    }
}

TEST(CommandRegistry, UpdatePassSetsEnabledCheckedAndTextAndKeepsWhatRulesLeave)
{
    std::vector<std::string> log;
    vx::CommandRegistry reg;
    ScriptedTarget view("view", {1, 2, 3}, &log);
    bool commOpen = false;
    view.m_rule = [&](CommandId id, CommandUi& ui) {
        if (id == 1)
            ui.Enable(commOpen);
        if (id == 2)
            ui.SetCheck(commOpen);
        if (id == 3 && commOpen)
            ui.SetText(QStringLiteral("Close-Comm"));
    };
    reg.addTarget(&view, CommandLevel::View);
    QAction* a1 = reg.action(1);
    QAction* a2 = reg.action(2);
    QAction* a3 = reg.action(3);
    // No target claims 99, so its disabled state after the pass comes from the registry and not
    // from a rule.
    QAction* unhandled = reg.action(99);
    a3->setText(QStringLiteral("Open-Comm"));

    reg.updateAll();
    EXPECT_FALSE(a1->isEnabled());
    EXPECT_FALSE(a2->isChecked());
    EXPECT_EQ(a3->text(), QStringLiteral("Open-Comm"));
    EXPECT_FALSE(unhandled->isEnabled());

    commOpen = true;
    reg.updateAll();
    EXPECT_TRUE(a1->isEnabled());
    // A QAction reports checked only while it is checkable, which the test never sets, so this
    // also shows that the registry made it so.
    EXPECT_TRUE(a2->isChecked());
    EXPECT_EQ(a3->text(), QStringLiteral("Close-Comm"));

    // A rule that stops setting the text leaves the last one in place.
    commOpen = false;
    reg.updateAll();
    EXPECT_EQ(a3->text(), QStringLiteral("Close-Comm"));
    EXPECT_EQ(reg.action(1), a1);
}

TEST(CommandRegistry, DisabledCommandDoesNothingAndHandledCommandRunsThePass)
{
    std::vector<std::string> log;
    vx::CommandRegistry reg;
    ScriptedTarget view("view", {7}, &log);
    bool enabled = false;
    view.m_rule = [&](CommandId, CommandUi& ui) { ui.Enable(enabled); };
    reg.addTarget(&view, CommandLevel::View);
    QAction* act = reg.action(7);

    act->trigger();
    // False although view claims 7: the result tells whether the command ran, not whether a target
    // exists.
    EXPECT_FALSE(reg.dispatch(7));
    EXPECT_TRUE(log.empty());

    enabled = true;
    // The action is still disabled (no pass yet), so only dispatch reaches the handler; it runs the pass.
    EXPECT_TRUE(reg.dispatch(7));
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(act->isEnabled());
    // Now the action path works too, since the pass after dispatch enabled it; this adds the
    // second entry.
    act->trigger();
    EXPECT_EQ(log.size(), 2u);
}

TEST(CommandRegistry, RequestedUpdatesCoalesceAndRemovedTargetsStopReceiving)
{
    std::vector<std::string> log;
    vx::CommandRegistry reg;
    int passes = 0;
    QObject::connect(&reg, &vx::CommandRegistry::updated, [&] { ++passes; });
    auto view = std::make_unique<ScriptedTarget>("view", std::set<CommandId>{5}, &log);
    ScriptedTarget frame("frame", {5}, &log);
    reg.addTarget(view.get(), CommandLevel::View);
    reg.addTarget(&frame, CommandLevel::Frame);
    // Joining targets may have queued a pass; it is run off here and the count cleared, so the
    // requests below start from zero.
    QCoreApplication::processEvents();
    passes = 0;

    reg.requestUpdate();
    reg.requestUpdate();
    reg.requestUpdate();
    EXPECT_EQ(passes, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(passes, 1);

    EXPECT_EQ(reg.route(5), view.get());
    view.reset(); // the destructor leaves the chain
    EXPECT_EQ(reg.route(5), &frame);
    reg.dispatch(5);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "frame:5");
}

TEST(CommandRegistry, HandlerThatRemovesItselfOrDispatchesAgainIsSafe)
{
    std::vector<std::string> log;
    vx::CommandRegistry reg;
    auto page = std::make_unique<ScriptedTarget>("page", std::set<CommandId>{10}, &log);
    ScriptedTarget frame("frame", {11}, &log);
    int passes = 0;
    QObject::connect(&reg, &vx::CommandRegistry::updated, [&] { ++passes; });
    page->m_onCommand = [&](CommandId) {
        // The nested dispatch comes first: page owns this lambda, so once page is reset the
        // captured references may no longer be used.
        reg.dispatch(11);
        page.reset();
    };
    reg.addTarget(page.get(), CommandLevel::View);
    reg.addTarget(&frame, CommandLevel::Frame);
    reg.action(10);
    passes = 0;

    EXPECT_TRUE(reg.dispatch(10));
    EXPECT_EQ(log, (std::vector<std::string>{"page:10", "frame:11"}));
    // One pass for the outer command, none in the middle of it.
    EXPECT_EQ(passes, 1);
    // With page gone nobody claims 10, and the pass at the end of the dispatch turned its action
    // off.
    EXPECT_FALSE(reg.findAction(10)->isEnabled());
}

TEST(CommandRegistry, RegistryDestroyedBeforeItsTargets)
{
    std::vector<std::string> log;
    // Declared outside the inner block, so it outlives the registry while still joined to it.
    ScriptedTarget view("view", {1}, &log);
    {
        vx::CommandRegistry reg;
        reg.addTarget(&view, CommandLevel::View);
    }
    // view's destructor must not touch the dead registry (checked under the sanitizers).
    SUCCEED();
}

} // namespace
