local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ん……タムリゼル、さん……。');","KWA();","NAM('$OWNER');","NAR('薄明かりの奥、寝台の上から名を呼ばれた。\nだが聞こえるのは、静かな寝息ばかりだ。');","KWA();","EEN('label9');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
