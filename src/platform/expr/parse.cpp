#include "platform/expr/expression.h"
#include "platform/expr/node.h"

namespace tavorix::expr {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

Error malformed(const QString& detail)
{
    return Error{QStringLiteral("Expresión incorrecta: %1").arg(detail)};
}

} // namespace

/// Recursive descent over the text, one function a level of precedence. Refusals unwind as a Failure and
/// become the Error of parse().
class Parser {
public:
    Parser(QStringView text, const Syntax& syntax) : text_(text), syntax_(syntax) {}

    Expression run()
    {
        Expression parsed;
        parsed.text_ = text_.toString();
        skipBlanks();
        if (at_ == text_.size())
            fail(QStringLiteral("está vacía"));
        Node root = disjunction();
        skipBlanks();
        if (at_ < text_.size())
            fail(QStringLiteral("sobra \"%1\"").arg(text_.mid(at_, 10)));
        parsed.names_ = names_;
        parsed.functions_ = functions_;
        parsed.root_ = std::make_shared<const Node>(std::move(root));
        return parsed;
    }

private:
    [[noreturn]] void fail(const QString& detail) const { throw Failure(malformed(detail).message); }

    void skipBlanks()
    {
        while (at_ < text_.size() && text_[at_].isSpace())
            ++at_;
    }

    QChar peek(qsizetype ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : QChar(); }

    /// A word between dots, such as .AND. or .T., at the current place.
    bool atDotted(QStringView word) const
    {
        const qsizetype end = at_ + 1 + word.size();
        return peek() == u'.' && end < text_.size() && text_[end] == u'.' &&
               text_.mid(at_ + 1, word.size()).compare(word, Qt::CaseInsensitive) == 0;
    }

    /// The word operator at the current place, dotted or bare, consumed when it is there.
    bool takeWord(QStringView word)
    {
        skipBlanks();
        if (!syntax_.logic)
            return false;
        if (atDotted(word)) {
            at_ += word.size() + 2;
            return true;
        }
        const qsizetype end = at_ + word.size();
        if (text_.mid(at_, word.size()).compare(word, Qt::CaseInsensitive) == 0 &&
            (end == text_.size() || !isNamePart(text_[end]))) {
            at_ = end;
            return true;
        }
        return false;
    }

    bool take(QStringView symbol)
    {
        skipBlanks();
        if (!text_.mid(at_).startsWith(symbol))
            return false;
        at_ += symbol.size();
        return true;
    }

    void expect(QStringView symbol)
    {
        if (!take(symbol))
            fail(at_ < text_.size()
                     ? QStringLiteral("se esperaba \"%1\" en \"%2\"").arg(symbol, text_.mid(at_, 10))
                     : QStringLiteral("falta \"%1\"").arg(symbol));
    }

    Node combine(Node::Kind kind, std::vector<Node> operands) const
    {
        Node node{kind, {}, {}, std::move(operands), 1};
        for (const Node& operand : node.operands)
            node.depth = std::max(node.depth, operand.depth + 1);
        if (node.depth > Expression::maxDepth)
            throw Failure(QStringLiteral("Expresión demasiado anidada"));
        return node;
    }

    Node binary(Node::Kind kind, Node left, Node right) const
    {
        std::vector<Node> operands;
        operands.push_back(std::move(left));
        operands.push_back(std::move(right));
        return combine(kind, std::move(operands));
    }

    /// Guards the recursion of nested parentheses and prefixes, which add no depth to the tree.
    struct Nesting {
        explicit Nesting(int& level) : level_(level)
        {
            if (++level_ > Expression::maxDepth)
                throw Failure(QStringLiteral("Expresión demasiado anidada"));
        }
        ~Nesting() { --level_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& level_;
    };

    Node disjunction()
    {
        Node left = conjunction();
        while (takeWord(u"OR"))
            left = binary(Node::Kind::Or, std::move(left), conjunction());
        return left;
    }

    Node conjunction()
    {
        Node left = negation();
        while (takeWord(u"AND"))
            left = binary(Node::Kind::And, std::move(left), negation());
        return left;
    }

    Node negation()
    {
        skipBlanks();
        if (syntax_.logic && (takeWord(u"NOT") || (peek() == u'!' && peek(1) != u'=' && take(u"!")))) {
            Nesting nesting(level_);
            return combine(Node::Kind::Not, vector(negation()));
        }
        return comparison();
    }

    Node comparison()
    {
        Node left = sum();
        if (!syntax_.logic)
            return left;
        static const std::pair<QStringView, Node::Kind> operators[] = {
            {u"==", Node::Kind::Exact},          {u"<>", Node::Kind::Different},
            {u"!=", Node::Kind::Different},      {u"<=", Node::Kind::LessOrEqual},
            {u">=", Node::Kind::GreaterOrEqual}, {u"=", Node::Kind::Equal},
            {u"#", Node::Kind::Different},       {u"<", Node::Kind::Less},
            {u">", Node::Kind::Greater},         {u"$", Node::Kind::Within},
        };
        for (;;) {
            const auto found = std::ranges::find_if(operators, [&](const auto& op) { return take(op.first); });
            if (found == std::end(operators))
                return left;
            left = binary(found->second, std::move(left), sum());
        }
    }

    Node sum()
    {
        Node left = product();
        for (;;) {
            if (take(u"+"))
                left = binary(Node::Kind::Add, std::move(left), product());
            else if (take(u"-"))
                left = binary(Node::Kind::Subtract, std::move(left), product());
            else
                return left;
        }
    }

    Node product()
    {
        Node left = factor();
        for (;;) {
            if (take(u"*"))
                left = binary(Node::Kind::Multiply, std::move(left), factor());
            else if (take(u"/"))
                left = binary(Node::Kind::Divide, std::move(left), factor());
            else
                return left;
        }
    }

    static std::vector<Node> vector(Node node)
    {
        std::vector<Node> nodes;
        nodes.push_back(std::move(node));
        return nodes;
    }

    Node factor()
    {
        Nesting nesting(level_);
        if (take(u"-"))
            return combine(Node::Kind::Negate, vector(factor()));
        if (take(u"+"))
            return factor();
        if (take(u"(")) {
            Node inner = disjunction();
            expect(u")");
            return inner;
        }
        skipBlanks();
        const QChar c = peek();
        if (c.isDigit())
            return number();
        if (syntax_.texts && (c == u'"' || c == u'\''))
            return textLiteral();
        if (syntax_.logic && c == u'.') {
            for (QStringView word : {u"T", u"Y"})
                if (atDotted(word))
                    return at_ += 3, constant(Value(true));
            for (QStringView word : {u"F", u"N"})
                if (atDotted(word))
                    return at_ += 3, constant(Value(false));
        }
        if (syntax_.dates && c == u'{')
            return dateLiteral();
        if (isNameStart(c))
            return nameOrCall();
        if (at_ == text_.size())
            fail(QStringLiteral("falta un operando al final"));
        fail(QStringLiteral("no se esperaba \"%1\"").arg(text_.mid(at_, 10)));
    }

    static Node constant(Value value) { return Node{Node::Kind::Constant, std::move(value), {}, {}, 1}; }

    Node number()
    {
        const qsizetype start = at_;
        while (peek().isDigit())
            ++at_;
        if (peek() == u'.' && peek(1).isDigit()) {
            ++at_;
            while (peek().isDigit())
                ++at_;
        }
        const auto value = Decimal::parse(text_.mid(start, at_ - start));
        if (!value)
            fail(QStringLiteral("número fuera de límites: %1").arg(text_.mid(start, at_ - start)));
        return constant(*value);
    }

    Node textLiteral()
    {
        const QChar quote = text_[at_++];
        const qsizetype end = text_.indexOf(quote, at_);
        if (end < 0)
            fail(QStringLiteral("falta cerrar un texto con %1").arg(quote));
        Node node = constant(Value(text_.mid(at_, end - at_).toString()));
        at_ = end + 1;
        return node;
    }

    Node dateLiteral()
    {
        const qsizetype end = text_.indexOf(u'}', at_);
        if (end < 0)
            fail(QStringLiteral("falta \"}\""));
        QStringView inside = text_.mid(at_ + 1, end - at_ - 1).trimmed();
        at_ = end + 1;
        if (inside.isEmpty())
            return constant(Value(Date()));
        const Date day = inside.startsWith(u'^') ? Date::fromIso(inside.mid(1).trimmed()) : Date();
        if (day.isEmpty())
            fail(QStringLiteral("fecha incorrecta: {%1}").arg(inside));
        return constant(Value(day));
    }

    Node nameOrCall()
    {
        const qsizetype start = at_;
        while (isNamePart(peek()))
            ++at_;
        // Dotted parts belong to the name, but a dotted operator after it does not.
        while (peek() == u'.' && isNameStart(peek(1)) &&
               !(syntax_.logic && (atDotted(u"AND") || atDotted(u"OR") || atDotted(u"NOT")))) {
            ++at_;
            while (isNamePart(peek()))
                ++at_;
        }
        const QString name = text_.mid(start, at_ - start).toString().toUpper();
        skipBlanks();
        if (peek() != u'(') {
            if (!names_.contains(name))
                names_.append(name);
            return Node{Node::Kind::Name, {}, name, {}, 1};
        }
        if (!syntax_.calls)
            fail(QStringLiteral("no admite funciones: %1").arg(name));
        ++at_;
        std::vector<Node> arguments;
        if (!take(u")")) {
            do
                arguments.push_back(disjunction());
            while (take(u","));
            expect(u")");
        }
        if (name == u"IIF" && syntax_.logic) {
            if (arguments.size() != 3)
                fail(QStringLiteral("IIF() lleva tres argumentos"));
            return combine(Node::Kind::Iif, std::move(arguments));
        }
        if (!functions_.contains(name))
            functions_.append(name);
        Node call = combine(Node::Kind::Call, std::move(arguments));
        call.name = name;
        return call;
    }

    QStringView text_;
    Syntax syntax_;
    qsizetype at_ = 0;
    int level_ = 0;
    QStringList names_;
    QStringList functions_;
};

Result<Expression> Expression::parse(const QString& text, const Syntax& syntax)
{
    try {
        return Parser(text, syntax).run();
    } catch (const Failure& refusal) {
        return Error{refusal.message()};
    }
}

} // namespace tavorix::expr
