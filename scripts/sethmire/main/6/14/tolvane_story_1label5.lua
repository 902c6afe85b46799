local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f4_up.png"],"sounds":["sound/qk_02_06_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('あれは、本当だ。君がいる、この家が俺の帰\nる場所だ。');","KWA();","NAM('セスマイア');","MES('だからこそ、俺は向こうの連中を見捨てられ\nねえ。');","KWA();","STO('0');","EEN('label6');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
