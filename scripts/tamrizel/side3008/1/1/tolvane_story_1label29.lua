local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('郵便で送るものだと、蓮司は申しましたが。');","KWA();","NAM('$OWNER');","NAR('目をそらした横顔が、耳まで赤い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('手渡しのほうが、気持ちが伝わります。');","KWA();","EEN('label30');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
