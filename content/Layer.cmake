varnholt_layer(content content app host engine)
