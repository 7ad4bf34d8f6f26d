#pragma once

#include "platform/values/value.h"

#include <vector>

namespace tavorix::expr {

/// One step of a parsed expression. Its depth is bounded when it is built, so walking it cannot run out of
/// stack.
struct Node {
    enum class Kind {
        Constant,
        Name,
        Call,
        Iif,
        Negate,
        Not,
        And,
        Or,
        Add,
        Subtract,
        Multiply,
        Divide,
        Equal,
        Exact,
        Different,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        Within,
        Chain, ///< operands of one level of precedence in a row, as a + b - c: a loop, not a depth
    };

    Kind kind = Kind::Constant;
    Value constant;
    QString name; ///< of a name or a function, in capitals
    std::vector<Node> operands;
    std::vector<Kind> steps; ///< of a chain: the operator that joins each operand after the first
    int depth = 1;
};

} // namespace tavorix::expr
