local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃんがこの時代の春を教えてくれ\nるから、俺は毎日が楽しいんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大げさですよ。私は何も……。');","KWA();","NAM('$OWNER');","NAR('言いかけた私の手の上に、そっと大きな手が\n重なった。');","KWA();","EEN('label6');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
