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

/// The text with each control character shown by its symbol, so that a message quoting it can be read
/// and is never cut short by it.
QString visible(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
        else if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

Error malformed(const QString& detail)
{
    return Error{QStringLiteral("Expresión incorrecta: %1").arg(visible(detail))};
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
        Node node{kind, {}, {}, std::move(operands), {}, 1};
        for (const Node& operand : node.operands)
            node.depth = std::max(node.depth, operand.depth + 1);
        if (node.depth > Expression::maxDepth)
            throw Failure(QStringLiteral("Expresión demasiado anidada"));
        return node;
    }

    /// Operands joined by operators of one level, left to right. However long, it adds one to the depth.
    class Chain {
    public:
        Chain(const Parser& parser, Node first) : parser_(parser) { operands_.push_back(std::move(first)); }

        void add(Node::Kind step, Node operand)
        {
            steps_.push_back(step);
            operands_.push_back(std::move(operand));
        }

        Node node() &&
        {
            if (steps_.empty())
                return std::move(operands_.front());
            Node chain = parser_.combine(Node::Kind::Chain, std::move(operands_));
            chain.steps = std::move(steps_);
            return chain;
        }

    private:
        const Parser& parser_;
        std::vector<Node> operands_;
        std::vector<Node::Kind> steps_;
    };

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
        Chain chain(*this, conjunction());
        while (takeWord(u"OR"))
            chain.add(Node::Kind::Or, conjunction());
        return std::move(chain).node();
    }

    Node conjunction()
    {
        Chain chain(*this, negation());
        while (takeWord(u"AND"))
            chain.add(Node::Kind::And, negation());
        return std::move(chain).node();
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
        Chain chain(*this, std::move(left));
        for (;;) {
            const auto found = std::ranges::find_if(operators, [&](const auto& op) { return take(op.first); });
            if (found == std::end(operators))
                return std::move(chain).node();
            chain.add(found->second, sum());
        }
    }

    Node sum()
    {
        Chain chain(*this, product());
        for (;;) {
            if (take(u"+"))
                chain.add(Node::Kind::Add, product());
            else if (take(u"-"))
                chain.add(Node::Kind::Subtract, product());
            else
                return std::move(chain).node();
        }
    }

    Node product()
    {
        Chain chain(*this, factor());
        for (;;) {
            if (take(u"*"))
                chain.add(Node::Kind::Multiply, factor());
            else if (take(u"/"))
                chain.add(Node::Kind::Divide, factor());
            else
                return std::move(chain).node();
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

    static Node constant(Value value) { return Node{Node::Kind::Constant, std::move(value), {}, {}, {}, 1}; }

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
        const QStringView digits = text_.mid(start, at_ - start);
        // A number is kept to so many decimals: one that needs more cannot be what was written.
        const qsizetype point = digits.indexOf(u'.');
        if (point >= 0 && digits.size() - point - 1 > Decimal::maxDecimals &&
            !std::ranges::all_of(digits.sliced(point + 1 + Decimal::maxDecimals),
                                 [](QChar c) { return c == u'0'; }))
            fail(
                QStringLiteral("el número %1 tiene más de %2 decimales").arg(digits).arg(Decimal::maxDecimals));
        const auto value = Decimal::parse(digits);
        if (!value)
            fail(QStringLiteral("número fuera de límites: %1").arg(digits));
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
            return Node{Node::Kind::Name, {}, name, {}, {}, 1};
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
