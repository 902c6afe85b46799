local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('留守番、と口にしたとたん、二人は顔を見合\nわせた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……何か、まずいこと言ったかな)');","KWA();","EEN('label4');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
