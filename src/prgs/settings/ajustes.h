#pragma once

#include "platform/values/number_format.h"

#include <array>

namespace tavorix {

/// How one list gets its new codes.
struct Contador {
    QString lista; ///< a table or view, in capitals
    bool automatico = true;

    bool operator==(const Contador&) const = default;
};

/// The settings of an installation, with the values they have when there is no settings file.
struct Ajustes {
    // College and practice
    QString _nombrecol = "DORVENTAL";
    int _ncolegio = 37;
    bool _sociedad = false;   ///< the college admits professional companies
    int _soc_porc = 50;       ///< least share of a company that members must hold
    QString _actuacion = "F"; ///< F as a person, J as a company
    QString _colpral = "00001";
    QString _socpral = "00000";
    bool _password = false; ///< users log in
    bool _codigobarras = true;
    QString _logo = "LOGO_DV.BMP";
    QString _logopersonal;
    QString _cabecera;
    QString _piepagina;

    // Quota of professional intervention, and the coefficients of tariff formulas
    int _cip = 1; ///< 1 Council tables, 2 on the fees, 3 by coding, 4 by intervention and works, 5 none
    QString _ciptabla = "A"; ///< A the old scales, N those of 2004, C the college's own
    int _costemodo = 1;      ///< 0 one quota and one visa amount, 1 detailed costs
    Decimal _porc_hon = 0;
    Decimal _cc = 1;
    Decimal _cc2 = 1;
    Decimal _ccof = 1;
    Decimal _k_reforma = 1.2_d;
    Decimal _k_obra_of = 0.2_d;
    Decimal _fa = 6.78_d;
    Decimal _ca = 1;
    Decimal _ci = 1;
    Decimal _ob_of_min = 15;

    // Visa rights
    int _visados = 2; ///< 1 none, 2 a percentage, 3 table on the quota, 4 table of costs, 5 by intervention
    QString _vis_tab = "VISAD0DV";
    Decimal _vis_porc = 0;
    Decimal _vis_urg = 0;
    Decimal _vis_do = 0;
    QString _vis_moneda = "Euro";

    // Civil-liability insurance and taxes
    Decimal _fijo = 0;
    Decimal _s_obra_of = 0.8_d;
    Decimal _cz = 0.85_d;
    Decimal _iva = 16;
    Decimal _irpf = 15;

    // Base currency
    QString _monedatxt = "Euro";
    int _monedadec = 2;
    QString _monedaplr = "Euros";
    QString _separadormiles = ".";
    QString _separadordec = ",";

    // Main window
    QString _tapiz = "fondo_tavorix10.jpg";
    int _fondo = 0xFFFFFF; ///< 0xRRGGBB
    bool _bigbotonesbarra = false;
    bool _etiquetasbarra = true;
    bool _msgexit = true;

    // Mail and web pages
    int _email = 1; ///< 1 the desktop's mail client, 2 SMTP
    QString _emailconsulta;
    QString _web;
    QString _cteweb;
    QString _emailfrom;
    QString _emaillogin;
    QString _emailpassw;
    QString _emailsmtp;
    QString _emailpuerto;
    bool _emailauten = false;
    bool _emailssl = false;

    // Maps
    bool _vistamaps = true;
    int _clasemaps = 2; ///< 1 Bing, 2 Google
    QString _vistamapstipo = "ROADMAP";
    QString _clavemapsgoogle;
    QString _clavemapsbing;

    // Data-protection clause
    bool _pdcp = true;
    bool _pdcppers = false;
    QString _pdcptexto;
    bool _pdcppersemail = false;
    QString _pdcpemail;

    // The user id of the maintainer, who alone is offered the command window once he has logged in.
    QString _usuariocomandos = "VAZUDEV72";

    // Error log and numbering
    bool _fileerror = true;
    int _sizefileerror = 10; ///< kilobytes
    bool _contador = true;
    std::array<Contador, 10> _acontador{{{"PERSONAL"},
                                         {"VRCERTIFICADOSLISTA"},
                                         {"CLIENTES"},
                                         {"CONTRATA"},
                                         {"VRDOCUMENTOSLISTA"},
                                         {"VRENCARGOSLISTA"},
                                         {"VRFACTURASEJERCICIO"},
                                         {"VRPRESENTACIONLISTA"},
                                         {"SOC_PROF"},
                                         {"TECNICOS"}}};

    /// The separators of the settings; a decimal point that is not one character counts as ",", and a
    /// thousands separator of more than one, or equal to the point, as ".".
    NumberFormat numeros() const;

    /// The first counter whose list begins with that name decides; a list with none is automatic.
    bool numeracionAutomatica(const QString& lista) const;
};

} // namespace tavorix
