local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t2.jpg","chara/qk_04c_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('図書館へ通う道の、ひとつ裏手です。毎朝、\nこの並木を眺めていました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('知らなかった……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('近所なのに、こんなにきれいな場所があった\nなんて。');","KWA();","NAM('タムリゼル');","MES('人が少なく、静かで、私の好む道です。');","KWA();","EEN('label4');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
