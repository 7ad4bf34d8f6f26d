/*
 * Defines the table objects that the rest of the program names in its queries, and gathers them
 * with the views into one Schema. Each object is built with its table's name in the database, and
 * its fields lead back to it, which is how other code gets from a field to its table. esquema()
 * builds the lists on its first call and hands out the same Schema afterwards. A table defined
 * here but left out of that list works in queries, but the schema does not know it.
 */
#include "prgs/database/esquema.h"

#include "prgs/database/recvistas.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/database/vistas/facturas.h"

namespace tavorix {

// A const object at namespace scope is private to its source file unless an extern declaration
// comes before it, so the headers of the tables must stay included here for other files to link to
// these objects.
const Personal personal{"personal"};
const Tecnicos tecnicos{"tecnicos"};
const Clientes clientes{"clientes"};
const Contrata contrata{"contrata"};
const SocProf soc_prof{"soc_prof"};
const SocApa soc_apa{"soc_apa"};
const OtrosSoc otrossoc{"otrossoc"};
const Users users{"users"};
const Bancos bancos{"bancos"};

const Encargos encargos{"encargos"};
const EncApas enc_apas{"enc_apas"};
const EncClientes enc_clie{"enc_clie"};
// One type serves two tables here, as with enc_dire and enc_proy below. The fields of enc_clie and
// enc_prom have the same names but belong to different tables, so the object chosen decides which
// rows a query reaches.
const EncClientes enc_prom{"enc_prom"};
const EncTecnicos enc_dire{"enc_dire"};
const EncTecnicos enc_proy{"enc_proy"};
const CostesCol costes_col{"costes_col"};
const Dec dec{"dec"};
const SeguroTg segurotg{"segurotg"};

const Estudio estudio{"estudio"};
const Certific certific{"certific"};
const Documen documen{"documen"};
const Presenta presenta{"presenta"};
const FinalOb final_ob{"final_ob"};

const Contrato contrato{"contrato"};

const Factural factural{"factural"};
const Facturad facturad{"facturad"};

const HonoTab hono_tab{"hono_tab"};
const TarifaTramos hono_t1{"hono_t1"};
const HonoT2 hono_t2{"hono_t2"};
const TarifaLista3 hono_t3{"hono_t3"};
const CuotaIp cuota_ip{"cuota_ip"};
// Shares its type with hono_t1, as cuota_t3 does with hono_t3: a column added to either type
// changes both tables.
const TarifaTramos cuota_t1{"cuota_t1"};
const CuotaT2 cuota_t2{"cuota_t2"};
const TarifaLista3 cuota_t3{"cuota_t3"};
const THonoT t_hono_t{"t_hono_t"};
const THonoT1 t_honot1{"t_honot1"};
const THonoT2 t_honot2{"t_honot2"};
const THonoTc t_honotc{"t_honotc"};
const SeguroT seguro_t{"seguro_t"};
const SeguroT1 segurot1{"segurot1"};
const SeguroTk segurotk{"segurotk"};
const SeguroT3 segurot3{"segurot3"};
const Interven interven{"interven"};
const DVisado d_visado{"d_visado"};
const DtVisado dtvisado{"dtvisado"};
const HelpTar help_tar{"help_tar"};

const Colegios colegios{"colegios"};
const VGlobal vglobal{"vglobal"};
const Munici munici{"munici"};
const CPostal cpostal{"cpostal"};
const CCiudad cciudad{"cciudad"};
const Monedas moneda{"moneda"};
const TipoVis tipo_vis{"tipo_vis"};
const ColProf col_prof{"col_prof"};
const Archivos archivos{"archivos"};
const Indexar indexar{"indexar"};
const Imagenes imagenes{"imagenes"};

const Macros macros{"macros"};
const Hojas hojas{"hojas"};
const Listados listados{"listados"};
const Arbol arbol{"arbol"};
const Clausul clausul{"clausul"};
const Concepto concepto{"concepto"};
const Actualizacion actualizacion{"actualizacion"};

const Schema& esquema()
{
    // Holds addresses of the objects above, not copies, so a field reached through the schema is
    // the very one that queries use.
    static const Schema todo{
        .tables = {&personal, &tecnicos, &clientes, &contrata, &soc_prof, &soc_apa, &otrossoc, &users, &bancos,
                   &encargos, &enc_apas, &enc_clie, &enc_prom, &enc_dire, &enc_proy, &costes_col, &dec,
                   &segurotg, &estudio, &certific, &documen, &presenta, &final_ob, &contrato, &factural,
                   &facturad,
                   // tariffs
                   &hono_tab, &hono_t1, &hono_t2, &hono_t3, &cuota_ip, &cuota_t1, &cuota_t2, &cuota_t3,
                   &t_hono_t, &t_honot1, &t_honot2, &t_honotc, &seguro_t, &segurot1, &segurotk, &segurot3,
                   &interven, &d_visado, &dtvisado, &help_tar,
                   // reference data
                   &colegios, &vglobal, &munici, &cpostal, &cciudad, &moneda, &tipo_vis, &col_prof, &archivos,
                   &indexar, &imagenes,
                   // catalogues
                   &macros, &hojas, &listados, &arbol, &clausul, &concepto, &actualizacion},
        // The container's own views, and those the program adds for its papers.
        .views = [] {
            // A copy of the container's list: the views for printed papers are added to it here
            // without changing the list that vistasDelContenedor() shares with its other callers.
            std::vector<const View*> vistas = vistasDelContenedor();
            for (const View* vista : vistasDeImpresos())
                vistas.push_back(vista);
            return vistas;
        }()};
    return todo;
}

} // namespace tavorix
