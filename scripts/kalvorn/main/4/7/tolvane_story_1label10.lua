local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('さて。お前も部屋へ戻って休め。夜はもう、\nだいぶ更けておる。');","KWA();","EEN('NULL');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
