/*
 * Checks how a touch bar turns an identifier such as "Script 2" into an item for the script at
 * that index, and how a button press hands the index to the run callback. The bar gets its scripts
 * through a callback, so the list below can mix usable, menu-triggered and null entries.
 */
#include "platform/runtime/DebugLog.h"
#include "scripting/CScript.h"
#include "scripting/ORVTouchBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ORVTouchBar, AnItemNamesATouchBarScriptByItsIndex)
{
    QList<std::shared_ptr<CScript>> scripts;
    for (int i = 0; i < 3; ++i) {
        scripts << std::make_shared<CScript>();
        scripts.last()->TriggerType = i == 1 ? CScript::TriggerMenu : CScript::TriggerTouchBar;
        scripts.last()->TriggerValueString = QStringLiteral("Go%1").arg(i);
    }
    // A null at index 3 makes "Script 3" an index within the list that has no script, while
    // "Script 4" lies past its end. Index 1 is refused for its menu trigger.
    scripts.insert(3, nullptr);
    QList<int64_t> ran;
    ORVTouchBar bar([&] { return scripts; }, [&](int64_t i) { ran << i; });
    DebugLog::Capture log;

    const struct {
        const char* identifier;
        int64_t index; // -1: no item
    } cases[] = {
        {"Script 2", 2},   {"Script 2.9", 2}, {"MyScript 2", 2}, {"Script", 0},    {"Script1", 0},
        {"Script -1", -1}, {"Script 1", -1},  {"Script 3", -1},  {"Script 4", -1}, {"Other 2", -1},
    };
    for (const auto& c : cases) {
        const ORVTouchBar::Item* item = bar.makeItemForIdentifier(QString::fromLatin1(c.identifier));
        if (c.index < 0) {
            EXPECT_EQ(item, nullptr) << c.identifier;
            continue;
        }
        ASSERT_NE(item, nullptr) << c.identifier;
        EXPECT_EQ(item->ScriptIndex, c.index) << c.identifier;
        EXPECT_EQ(item->Identifier, QString::fromLatin1(c.identifier));
        EXPECT_EQ(item->CustomizationLabel, QStringLiteral("Script Item"));
        EXPECT_EQ(item->ButtonTitle, QStringLiteral("Go%1").arg(c.index));
    }
    // Five of the ten identifiers gave an item, and "Script" and "Script1" count separately
    // although both mean index 0.
    EXPECT_EQ(bar.Items.size(), 5);
    // Items made earlier are still the ones handed out after many more are made.
    std::vector<const ORVTouchBar::Item*> made;
    for (int i = 0; i < 200; ++i)
        made.push_back(bar.makeItemForIdentifier(QStringLiteral("Script %1").arg(i % 2 ? 0 : 2)));
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(made[size_t(i)]->Identifier, QStringLiteral("Script %1").arg(i % 2 ? 0 : 2)) << i;
    EXPECT_EQ(log.lines().first(), QStringLiteral("ORVTouchBar.makeItemForIdentifier: Script 2"));
    // One line per call, refused identifiers included: 10 cases plus 200 repeats.
    EXPECT_EQ(log.lines().size(), 210);

    bar.ButtonAction(2);
    // A negative index must not reach the run callback.
    bar.ButtonAction(-1);
    EXPECT_EQ(ran, QList<int64_t>{2});
}

} // namespace
