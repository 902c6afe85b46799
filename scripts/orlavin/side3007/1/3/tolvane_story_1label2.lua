local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ほらね。いちばん乗り気なのは、カルヴォル\nンなんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。皆さん、もう朝ごはん\nも済ませちゃったんですね。');","KWA();","NAM('オルラヴィン');","MES('君の分は取ってあるよ。卵焼きは、甘いほう\nにしておいたからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。');","KWA();","NAM('オルラヴィン');","MES('さあ、食べながらでいいから、みんなで段取\nりを決めよう。');","KWA();","EEN('label3');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
