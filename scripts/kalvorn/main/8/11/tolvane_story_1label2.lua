local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_05ea_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('管理室につながりました。非常用の電源に切\nり替わるまで、箱は動かせないそうです。');","KWA();","NAM('榊');","MES('明かりが戻るには、まだしばらくかかると。');","KWA();","EEN('label3');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
