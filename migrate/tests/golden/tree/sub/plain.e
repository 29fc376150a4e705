class PLAIN end
