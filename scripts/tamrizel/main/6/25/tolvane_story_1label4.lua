local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿を守りたいと思う心と、殿への忠\n義は、同じところから来ていたのです。');","KWA();","NAM('タムリゼル');","MES('それに気づかず、どちらかを捨てねばと、思\nい詰めておりました。');","KWA();","EEN('label5');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()
