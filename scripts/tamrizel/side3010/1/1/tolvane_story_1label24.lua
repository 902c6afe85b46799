local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_sup.png","chara/qk_04_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、あの……。');","KWA();","NAM('$OWNER');","NAR('二人とも、かがんだまま動けなくなる。');","KWA();","EEN('label25');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
