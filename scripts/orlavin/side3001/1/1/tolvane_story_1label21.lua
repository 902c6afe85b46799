local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03e_sup.png","chara/qk_03_f5_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('しーっ。みんなが起きちゃうよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('起きちゃうよ、じゃありません……。ここ、\n私の部屋ですよ？');","KWA();","NAM('$OWNER');","NAR('声をひそめて叱る顔は、少しも怖くない。');","KWA();","EEN('label22');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
