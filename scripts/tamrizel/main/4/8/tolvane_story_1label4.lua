local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('書き付けが、あなたの原稿の力になりますよ\nうに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。行ってきます。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは小さくうなずくと、本棚の\n間へ静かに消えていった。');","KWA();","EEN('label5');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
