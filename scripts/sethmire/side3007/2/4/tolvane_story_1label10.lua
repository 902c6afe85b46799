local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('家主を背負うたまま迷うとは、まことに手の\nかかる将よ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……あそこ！\u3000あの大きな木の下、「花見\nの陣」って書いてあります！');","KWA();","NAM('セスマイア');","MES('お、本当だ！\u3000さすが、見張り役だぜ。');","KWA();","NAM('カルヴォルン');","MES('ようやくか。焼き烏賊は、とうに冷めたであ\nろうな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんたちも、手を振ってくれて\nますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……あの、セスマイアさん。もう下ろしてく\nれても大丈夫ですよ？');","KWA();","EEN('label11');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
