local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間に入ると、香ばしい匂いがふわりと漂っ\nてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれ……もう、朝ごはんができてる？');","KWA();","EEN('label3');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
