local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct06.jpg","chara/qk_03ab_up.png","chara/qk_03_f2a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('今は守りを固めるべきだよ。嵐のあいだは、\n敵も攻めあぐねるからね。');","KWA();","NAM('？？？');","MES('……僕はそう思うけど、どうかな？');","KWA();","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
