local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_d_coldavir_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('コルダヴィル');","MES('女、ですって？\u3000まあ、ずいぶんなご挨拶ね\nえ。');","KWA();","NAM('コルダヴィル');","MES('$FIRSTNAMEちゃん、この方どなたなの？\u3000見か\nけない顔だけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、ええと……その……。');","KWA();","EEN('label3');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
