varnholt_layer(campaign campaign actors state content app engine host)
