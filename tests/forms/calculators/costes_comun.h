#pragma once

// What the tests of a commission's processing costs stand on: the sample practice with the currencies, the
// quota tariffs and the intervention codes the costs are worked out from.

#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <initializer_list>

namespace tavorix::test {

class ConTablasDeCostes : public ConPantallas {
protected:
    ConTablasDeCostes()
    {
        const Status hecho = app.db.transaction([&] {
            for (const Table* tabla : std::initializer_list<const Table*>{&moneda, &cuota_ip, &interven})
                if (app.db.count(*tabla) == 0)
                    referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
        });
        EXPECT_TRUE(succeeds(hecho));
    }
};

} // namespace tavorix::test
