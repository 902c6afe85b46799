local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct125.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('セスマイア');","MES('おう、来たか、$FIRSTNAMEちゃん。こっち座れ\nよ。');","KWA();","NAM('オルラヴィン');","MES('待っていたよ。蓮司も来てくれたんだ。');","KWA();","NAM('榊');","MES('こんばんは。タムリゼル殿に呼ばれてね。');","KWA();","NAM('カルヴォルン');","MES('そろったな。始めるぞ。');","KWA();","EEN('label3');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
