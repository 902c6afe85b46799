local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、とんでもない秘密を抱えること\nになっちゃった……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……と、とにかく、まずはこの部屋を片づけ\nましょう！');","KWA();","EEN('label2');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
