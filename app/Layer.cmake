varnholt_layer(app app engine)
