varnholt_layer(state state content app engine host)
