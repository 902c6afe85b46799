local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……これは。');","KWA();","NAM('タムリゼル');","MES('申し訳ありません。手が、滑りました。');","KWA();","NAM('タムリゼル');","MES('湯に溶けたものは、もう取り出せぬのでしょ\nうか。');","KWA();","EEN('label7');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
