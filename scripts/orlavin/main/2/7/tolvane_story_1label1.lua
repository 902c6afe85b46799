local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(また仕事の毎日が始まる。この家のにぎや\nかさが、なんだか名残惜しいな)');","KWA();","EEN('label2');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
