local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('嵐の夜から二度目の朝が、まだ眠っている町\nにゆっくりと近づいていた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
