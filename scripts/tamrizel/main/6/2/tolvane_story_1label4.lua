local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……では、あなたを黙らせたのは、この私で\nす。');","KWA();","NAM('タムリゼル');","MES('私が、この世も悪くないなどと、口にしたか\nら。');","KWA();","NAM('タムリゼル');","MES('あなたに、そのような重荷を負わせてしまっ\nた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
