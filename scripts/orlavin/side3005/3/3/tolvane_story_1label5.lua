local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差し出された桜色の包み紙を見つめたまま、\n私は言葉に詰まった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいえ。とても、きれいです。');","KWA();","EEN('label6');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
