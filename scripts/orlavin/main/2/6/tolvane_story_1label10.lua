local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ここは家主の家だ。我らはその厚意に甘えて\nいる身だと忘れるな。');","KWA();","NAM('カルヴォルン');","MES('家主が何を読もうと、我らが口を挟むことで\nはない。');","KWA();","NAM('カルヴォルン');","MES('タムリゼル、貴様の用心深さは買う。だが、\n今は矛を収めよ。');","KWA();","EEN('label11');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
