local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('相変わらずさ。飯は？\u3000って聞いても、返事\nもしやがらねえ。');","KWA();","NAM('セスマイア');","MES('戸の前に置いといた握り飯の皿は、いつの間\nにか空になってるけどな。');","KWA();","NAM('セスマイア');","MES('まあ、食ってるだけましか。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは顎で書斎を示して、肩をす\nくめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう、ですか……。');","KWA();","EEN('label4');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
