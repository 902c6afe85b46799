local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01ca_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、無事か。');","KWA();","NAM('$OWNER');","NAR('縁側の戸が開いて、カルヴォルンさんが大股\nで庭へ下りてきた。');","KWA();","EEN('label4');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
