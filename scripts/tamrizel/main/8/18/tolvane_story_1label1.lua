local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('浪人だった私を拾い、我が手の者と呼んでく\nださった。そのご恩を、');","KWA();","NAM('タムリゼル');","MES('生涯、忘れはいたしませぬ。');","KWA();","EEN('label2');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
