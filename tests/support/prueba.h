#pragma once

#include "platform/values/result.h"
#include "support/rutas.h"

#include <gmock/gmock.h>

// What every test includes: GoogleTest, taught to print Qt's strings.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tavorix::test {

MATCHER_P(Contiene, part, "contains \"" + QString(part).toStdString() + '"')
{
    return QString(arg).contains(part);
}

/// EXPECT_TRUE(succeeds(save())) prints the reason when it does not.
template <class Outcome>
testing::AssertionResult succeeds(const Outcome& outcome)
{
    if (outcome)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << outcome.error().message.toStdString();
}

} // namespace tavorix::test
