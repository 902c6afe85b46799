local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私のことは、構いません。');","KWA();","NAM('$OWNER');","NAR('雨に濡れたタムリゼルさんの肩から、しずく\nがぽたりと落ちる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こうして並んで歩いてると、なんだか……)');","KWA();","NAM('タムリゼル');","MES('……私の顔に、何かついておりますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、なんでもないです。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
