local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e2_1.jpg"],"sounds":["sound/qk_03_04_09.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('ただのオルラヴィン、か。君にそう呼ばれる\nと、胸の奥が温かくなる。');","KWA();","NAM('オルラヴィン');","MES('名前ひとつで、こんなに嬉しいなんて知らな\nかったよ。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label18');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
