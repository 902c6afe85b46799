local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_04ac_up.png","chara/qk_04_f8a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('明かりは落ちても、箱の居場所を示す数字だ\nけは灯っています。');","KWA();","NAM('タムリゼル');","MES('箱は、屋上までの半ばから動きません。');","KWA();","EEN('label12');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
