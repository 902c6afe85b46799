local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_03ac_lg_r.png","chara/qk_03_f1a_lg_r.png","chara/qk_04ac_lg_l.png","chara/qk_04_f4a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('まだ上の階から、戻ってこないね。');","KWA();","NAM('タムリゼル');","MES('焦ってはなりません。箱は、じきに来ます。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
