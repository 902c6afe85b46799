local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ああ。けど、すぐにまた出てった。撮影だっ\nてよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう、ですか……。');","KWA();","EEN('label9');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
