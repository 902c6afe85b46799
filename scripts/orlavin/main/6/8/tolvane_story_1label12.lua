local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('まだ帰ってねえ。撮影が長引いてるらしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうですか……。');","KWA();","NAM('セスマイア');","MES('飯は台所にあるから、先に食っててくれ。');","KWA();","EEN('label13');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
