#pragma once

#include "platform/report/data_source.h"
#include "platform/report/document.h"
#include "platform/report/fields.h"
#include "platform/report/template.h"

namespace tavorix::report {

/// A picture that a template names, or a null image when there is none.
using ImageLoader = std::function<QImage(const QString& name)>;

/// What a run reads besides the template.
struct Inputs {
    SourceProvider sources;
    RecordSourceProvider recordSources;        ///< may be empty
    FieldCompiler fields = expressionFields(); ///< by default, with the report functions only
    Resolver variables;                        ///< the report variables and settings; may be empty
    ImageLoader images;                        ///< by default, files beside the template
    Date today;
};

/// Lays a template out over its rows. A field that cannot be read or evaluated gives the template's file
/// and line.
Result<Document> run(const Template& plantilla, const Inputs& inputs);

/// The main rows with the template's computed columns added. Sources that already have them are given
/// back as they are.
Result<std::shared_ptr<const DataSource>> withComputed(std::shared_ptr<const DataSource> source,
                                                       const Template& plantilla, const Inputs& inputs);

/// How a value is shown on paper: dates as 03-07-2024, numbers with the decimal comma.
QString shown(const Value& value, int decimals = -1, bool blankZero = false);

} // namespace tavorix::report
