local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('昨夜は書斎で、覚え書きを整えていました。');","KWA();","NAM('タムリゼル');","MES('セスマイアは、二階でいびきをかいておりま\nしたね。');","KWA();","EEN('label14');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
