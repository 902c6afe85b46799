local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s007_t1.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME？\u3000やっぱり、君だったんだね。');","KWA();","NAM('オルラヴィン');","MES('ここの人たちに頼まれて、しばらく服を着る\n仕事を手伝っているんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん！？\u3000ここで、お仕事を？');","KWA();","NAM('$OWNER');","NAR('家で見るのと同じやわらかな笑顔なのに、こ\nこでは雑誌の中の人みたいに見えた。');","KWA();","EEN('NULL');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
