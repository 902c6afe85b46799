local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕にも聞かせて。蓮司がこの十年、どんなふ\nうに過ごしてきたのか。');","KWA();","FOU('0','0','0');","EEN('label16');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()
