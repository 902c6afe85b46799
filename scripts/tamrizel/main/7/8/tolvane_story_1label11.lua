local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('決まりだ。嵐の夜、子の刻、城跡にて。');","KWA();","NAM('カルヴォルン');","MES('それまで、各々悔いのないように過ごせ。');","KWA();","NAM('カルヴォルン');","MES('家主。お前には、世話になった。');","KWA();","NAM('カルヴォルン');","MES('礼は、その夜に改めて言わせてもらう。');","KWA();","EEN('NULL');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
