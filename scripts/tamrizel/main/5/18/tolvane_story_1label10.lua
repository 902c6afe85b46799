local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(嬉しいはずなのに、胸の奥が晴れない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなが帰る日が、少しずつ近づいてくる\nからだ)');","KWA();","EEN('label11');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
