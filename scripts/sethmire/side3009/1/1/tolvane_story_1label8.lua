local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、すごくあったかい……)');","KWA();","NAM('$OWNER');","NAR('夜明け前、夢うつつのまま、私は何かに包ま\nれていることに気がついた。');","KWA();","EEN('label9');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
