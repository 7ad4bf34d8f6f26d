#include "prgs/facturas/libros.h"

#include "platform/values/text.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"

#include <algorithm>
#include <array>

namespace tavorix {

namespace {

/// The few texts that a column repeats down a year (types, currencies, members, banks): each is made once and
/// then shared. The one met last is looked at first, since rows come in runs.
class Repetidos {
public:
    QString texto(std::string_view utf8)
    {
        if (ultimo_ < conocidos_.size() && conocidos_[ultimo_].first == utf8)
            return conocidos_[ultimo_].second;
        for (std::size_t i = 0; i < conocidos_.size(); ++i)
            if (conocidos_[i].first == utf8) {
                ultimo_ = i;
                return conocidos_[i].second;
            }
        QString nuevo = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        if (conocidos_.size() < 16) {
            ultimo_ = conocidos_.size();
            conocidos_.emplace_back(std::string(utf8), nuevo);
        }
        return nuevo;
    }

private:
    std::vector<std::pair<std::string, QString>> conocidos_;
    std::size_t ultimo_ = 0;
};

} // namespace

std::vector<FilaLibro> filasLibro(Database& db, int anio)
{
    // Room for a large practice's year at once, since moving rows to a larger vector costs more than reading
    // them; a smaller year gives back what it did not fill.
    std::vector<FilaLibro> salida;
    salida.reserve(32768);
    // Order numbers and commission codes are new in nearly every row: they share blocks instead.
    TextArena nuevos;
    std::array<Repetidos, 14> repetidos;
    const auto repetido = [&](const Statement& r, int columna) {
        return repetidos[columna].texto(r.utf8(columna));
    };
    qint64 documento = 0;
    // A year may hold tens of thousands of rows: they are read straight into the book's own.
    db.visit(
        "SELECT f.orden, f.f_factura, f.cod_expte, f.tipo, f.base, f.subtotal, f.total, f.moneda, a.col_nombre,"
        " a.porc_par, f.cobro, f.banco, f.cc_banco, f.fechacobro, f._id"
        " FROM factural f JOIN enc_apas a ON a.codigo = f.cod_expte"
        " WHERE f.ejercicio = ? ORDER BY f.orden, f._id, a._id",
        {QString::number(anio)}, [&](const Statement& r) {
            // The rows of a document's participants come together: its own columns are read once.
            const qint64 este = r.key(factural);
            if (!salida.empty() && este == documento) {
                FilaLibro& otro = salida.emplace_back(salida.back());
                otro.col_nombre = repetido(r, 8);
                otro.porc_par = r.number(9);
                return;
            }
            documento = este;
            const auto texto = [&](int columna) { return nuevos.fromUtf8(r.utf8(columna)); };
            // Stored dates are ISO text, the empty date ''.
            const auto fecha = [&](int columna) {
                const std::string_view t = r.utf8(columna);
                if (t.empty())
                    return Date();
                if (t.size() != 10)
                    return Date::fromIso(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
                const auto cifras = [&](int desde, int cuantas) {
                    int n = 0;
                    for (int i = desde; i < desde + cuantas; ++i)
                        n = n * 10 + (t[i] - '0');
                    return n;
                };
                return Date(cifras(0, 4), cifras(5, 2), cifras(8, 2));
            };
            salida.emplace_back(texto(0), fecha(1), texto(2), repetido(r, 3), r.number(4), r.number(5),
                                r.number(6), repetido(r, 7), repetido(r, 8), r.number(9),
                                static_cast<int>(r.integer(10)), repetido(r, 11), repetido(r, 12), fecha(13));
        });
    if (salida.size() < salida.capacity() / 2)
        salida.shrink_to_fit();
    return salida;
}

std::vector<FilaHistorial> filasHistorial(Database& db, int anio)
{
    const Records filas = db.select(
        "SELECT e.codigo, e.fecha, e.honorarios, e.desplazam, e.cuota_i_p, e.cuota_vis, e.cuota_src, e.moneda,"
        " a.col_nombre, a.porc_par"
        " FROM encargos e JOIN enc_apas a ON a.codigo = e.codigo"
        " WHERE e.fecha BETWEEN ? AND ? ORDER BY e.fecha, e.codigo, a._id",
        {Date(anio, 1, 1), Date(anio, 12, 31)});
    std::vector<FilaHistorial> salida;
    salida.reserve(filas.size());
    for (const Record& r : filas)
        salida.push_back({r.value(0).toText(), r.value(1).toDate(), r.value(2).toNumber(),
                          r.value(3).toNumber(), r.value(4).toNumber(), r.value(5).toNumber(),
                          r.value(6).toNumber(), r.value(7).toText(), r.value(8).toText(),
                          r.value(9).toNumber()});
    return salida;
}

Decimal parte(Decimal importe, Decimal porcentaje)
{
    return (importe * porcentaje / Decimal(100)).rounded(2);
}

Decimal parteConvertida(Decimal importe, Decimal tasaFila, Decimal tasaElegida, Decimal porcentaje)
{
    return (importe * tasa(tasaFila) / tasa(tasaElegida) * porcentaje / Decimal(100)).rounded(2);
}

QString nombreCompleto(const NombreColegiado& c)
{
    QStringList partes;
    for (const QString& parte : {c.nombre, c.apellido1, c.apellido2})
        if (!parte.trimmed().isEmpty())
            partes << parte.trimmed();
    return partes.join(' ');
}

ListaColegiados colegiadosDelDespacho(Database& db)
{
    std::vector<NombreColegiado> nombres;
    for (const Record& p : db.select(personal, Filter().orderBy(personal.apellido1)))
        nombres.push_back(
            {p[personal.nombre], p[personal.apellido1], p[personal.apellido2], p[personal.principal]});
    return listaColegiados(std::move(nombres));
}

ListaColegiados listaColegiados(std::vector<NombreColegiado> colegiados)
{
    std::stable_sort(colegiados.begin(), colegiados.end(), [](const auto& a, const auto& b) {
        for (const auto& [x, y] :
             {std::pair{&a.apellido1, &b.apellido1}, {&a.apellido2, &b.apellido2}, {&a.nombre, &b.nombre}})
            if (const auto orden = compareSpanish(*x, *y); orden != 0)
                return orden < 0;
        return false;
    });
    ListaColegiados lista;
    for (const NombreColegiado& c : colegiados)
        lista.nombres << nombreCompleto(c);
    const auto principal =
        std::find_if(colegiados.begin(), colegiados.end(), [](const auto& c) { return c.principal; });
    if (principal != colegiados.end())
        lista.porDefecto = static_cast<int>(principal - colegiados.begin());
    if (colegiados.size() > 1)
        lista.nombres << todosLosColegiados;
    return lista;
}

namespace {

bool delColegiado(const QString& colNombre, const QString& colegiado)
{
    return colegiado == todosLosColegiados || colNombre.trimmed() == colegiado.trimmed();
}

} // namespace

bool enLibro(const FilaLibro& f, const QString& colegiado, const QString& tipo)
{
    return delColegiado(f.col_nombre, colegiado) && (tipo == "3" || f.tipo == tipo);
}

TotalesLibro totalesLibro(const std::vector<FilaLibro>& filas, const std::vector<Divisa>& monedas,
                          Decimal tasaElegida)
{
    Decimal base, subtotal, total;
    // A year's rows are mostly in one currency, wholly one member's: the rate is looked up once per run of
    // a currency, and a share that needs no conversion is the amount itself.
    const QString* monedaAnterior = nullptr;
    Decimal r;
    const Decimal elegida = tasa(tasaElegida);
    const Decimal cien(100);
    Decimal porcentaje = cien, factor = 1; // the last share's, which the next row mostly has too
    for (const FilaLibro& f : filas) {
        if (!monedaAnterior || *monedaAnterior != f.moneda) {
            r = tasaDe(monedas, f.moneda);
            monedaAnterior = &f.moneda;
        }
        if (tasa(r) == elegida) {
            // A hundredth is exact, so this is the share that parteConvertida gives, without its divisions.
            // A member who holds the whole commission has the whole amount.
            if (f.porc_par == cien) {
                base += f.base.rounded(2);
                subtotal += f.subtotal.rounded(2);
                total += f.total.rounded(2);
                continue;
            }
            static const Decimal centesima = *Decimal::parse(std::string_view("0.01"));
            if (f.porc_par != porcentaje) {
                porcentaje = f.porc_par;
                factor = porcentaje * centesima;
            }
            base += (f.base * factor).rounded(2);
            subtotal += (f.subtotal * factor).rounded(2);
            total += (f.total * factor).rounded(2);
            continue;
        }
        base += parteConvertida(f.base, r, tasaElegida, f.porc_par);
        subtotal += parteConvertida(f.subtotal, r, tasaElegida, f.porc_par);
        total += parteConvertida(f.total, r, tasaElegida, f.porc_par);
    }
    return {base, subtotal - base, subtotal - total, total};
}

std::vector<EntradaCobro> entradasCobro(const std::vector<CuentaBanco>& bancos)
{
    std::vector<EntradaCobro> entradas{{EntradaCobro::Clase::Transferencia, "TODAS LAS ENTIDADES", ""},
                                       {EntradaCobro::Clase::Efectivo, "En efectivo (Cheque)", ""},
                                       {EntradaCobro::Clase::SinAsignar, "Sin asignar forma de pago", ""},
                                       {EntradaCobro::Clase::Todas, "Todas las facturas emitidas", ""}};
    std::vector<CuentaBanco> ordenados = bancos;
    std::stable_sort(ordenados.begin(), ordenados.end(),
                     [](const auto& a, const auto& b) { return compareSpanish(a.entidad, b.entidad) < 0; });
    for (const CuentaBanco& b : ordenados)
        entradas.push_back({EntradaCobro::Clase::Cuenta, b.entidad, b.cuenta});
    return entradas;
}

QString textoEntrada(const EntradaCobro& e)
{
    return e.entidad;
}

bool enIngresos(const FilaLibro& f, const QString& colegiado, const EntradaCobro& e)
{
    if (!delColegiado(f.col_nombre, colegiado))
        return false;
    switch (e.clase) {
    case EntradaCobro::Clase::Transferencia: return f.cobro == 2;
    case EntradaCobro::Clase::Efectivo: return f.cobro == 1;
    case EntradaCobro::Clase::SinAsignar: return f.cobro == 0;
    case EntradaCobro::Clase::Todas: return true;
    case EntradaCobro::Clase::Cuenta: return f.banco == e.entidad && f.cc_banco == e.cuenta;
    }
    return false;
}

QString entidadFinanciera(const FilaLibro& f)
{
    return f.cobro > 0 ? f.banco : QString();
}

Decimal totalIngresos(const std::vector<FilaLibro>& filas, const std::vector<Divisa>& monedas,
                      Decimal tasaElegida)
{
    Decimal total;
    for (const FilaLibro& f : filas)
        total += parteConvertida(f.total, tasaDe(monedas, f.moneda), tasaElegida, f.porc_par);
    return total;
}

bool enHistorial(const FilaHistorial& f, const QString& colegiado)
{
    return delColegiado(f.col_nombre, colegiado);
}

TotalesHistorial totalesHistorial(const std::vector<FilaHistorial>& filas, const std::vector<Divisa>& monedas,
                                  Decimal tasaElegida)
{
    TotalesHistorial t;
    for (const FilaHistorial& f : filas) {
        const Decimal r = tasaDe(monedas, f.moneda);
        t.honorarios += parteConvertida(f.honorarios, r, tasaElegida, f.porc_par);
        t.desplazam += parteConvertida(f.desplazam, r, tasaElegida, f.porc_par);
        t.cuota_i_p += parteConvertida(f.cuota_i_p, r, tasaElegida, f.porc_par);
        t.cuota_vis += parteConvertida(f.cuota_vis, r, tasaElegida, f.porc_par);
        t.cuota_src += parteConvertida(f.cuota_src, r, tasaElegida, f.porc_par);
    }
    return t;
}

std::optional<int> anioDelEncargo(Database& db, const QString& codigo)
{
    const auto encargo = db.find(encargos.codigo, codigo);
    if (!encargo || (*encargo)[encargos.fecha].isEmpty())
        return std::nullopt;
    return (*encargo)[encargos.fecha].year();
}

QString codigoHistorial(const QString& texto)
{
    return texto.trimmed().rightJustified(5, '0');
}

QString mascaraTotal(int decimales)
{
    return decimales > 0 ? "99,999,999,999." + QString(decimales, '9') : QString("99,999,999,999");
}

} // namespace tavorix
