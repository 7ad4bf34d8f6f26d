#include "platform/report/data_source.h"

namespace tavorix::report {

int DataSource::columnIndex(const QString& name) const
{
    if (index_.isEmpty()) {
        const QStringList names = columns();
        for (int i = 0; i < names.size(); ++i)
            index_.insert(names[i].toUpper(), i);
    }
    // Expressions hand over names already in capitals, so most lookups need no copy.
    if (auto found = index_.constFind(name); found != index_.cend())
        return *found;
    return index_.value(name.toUpper(), -1);
}

MemorySource& MemorySource::add(Values row)
{
    row.resize(columns_.size());
    rows_.push_back(std::move(row));
    return *this;
}

} // namespace tavorix::report
