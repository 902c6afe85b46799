local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あ……)');","KWA();","NAM('$OWNER');","NAR('帰りに寄った百貨店で、私はある飾り窓の前\nで足を止めた。');","KWA();","NAM('$OWNER');","NAR('ガラスの向こうに、真っ白なウェディングド\nレスが並んでいる。');","KWA();","EEN('label19');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
