local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(待っていなくていいんだけど……って、そ\nれどころじゃない！)');","KWA();","NAM('$OWNER');","NAR('私は大急ぎで服を着替え、鏡の前で髪をまと\nめた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
