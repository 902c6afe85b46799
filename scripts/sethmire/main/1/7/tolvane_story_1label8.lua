local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('きっと、いい仕事をしてるんだろうな。君の\n仕事場、やっぱり見てみたかったよ。');","KWA();","NAM('セスマイア');","MES('……冗談だって。そんな顔するなよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう。ほら、行きますよ。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
