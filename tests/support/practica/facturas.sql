-- An invoice of the block of flats, with two VAT rates and a withholding, paid by transfer.

INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, varias_fac,
                      comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco,
                      fechacobro, notas) VALUES
    ('2024/00001', '2024', '00001', '00001-2024', '2', '2024-03-01', '00001', '*[4]', 1, 1, 100, 'Euro', 1,
     1500, 1760, 15, 1535, 2, 'Banco del Tormes', '2100-0001-11-0123456789', '2024-03-10', '');

INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) VALUES
    ('2024/00001', '00001', 'Primer pago de honorarios de dirección de la ejecución', 'H', 1000, 21, 1210, 1, 'Euro'),
    ('2024/00001', '00001', 'Desplazamientos', 'G', 500, 10, 550, 1, 'Euro');
