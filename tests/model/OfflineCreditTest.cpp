#include <gtest/gtest.h>

#include "model/OfflineCredit.h"

namespace {

TEST(OfflineCreditTest, CreditsTheWholeLiftsOfTheTimeAway) {
    struct Case {
        float rate;
        float perLift;
        double seconds;
        float interval;
        float credit;
    };
    const Case cases[] = {
        {0.1f, 10.0f, 30.0, 3.0f, 10.0f * 0.1f * 10.0f},  // ten lifts
        {0.1f, 10.0f, 29.9, 3.0f, 9.0f * 0.1f * 10.0f},   // a lift not finished is not credited
        {0.5f, 10.0f, 2.9, 3.0f, 0.0f},                   // away shorter than one lift
        {0.0f, 10.0f, 3600.0, 3.0f, 0.0f},                // no offline income
        {0.1f, 10.0f, 3600.0, 0.0f, 0.0f},                // a zero interval credits nothing
        {0.1f, 10.0f, 3600.0, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(OfflineCredit(c.rate, c.perLift, c.seconds, c.interval), c.credit)
            << c.seconds << " s at " << c.interval;
    }
}

}  // namespace
