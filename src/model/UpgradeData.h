#pragma once

// One level of one upgradable stat; what value means depends on the stat's list.
struct UpgradeData {
    int level = 1;
    float value = 0.0f;
    // Money needed to reach this level.
    float price = 0.0f;
};
