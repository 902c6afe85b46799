local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s007_t1.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME？\u3000やっぱり、君だったんだね。');","KWA();","NAM('オルラヴィン');","MES('ここの人たちに頼まれて、しばらく服を着る\n仕事を手伝っているんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん！？\u3000どうして、ここに？');","KWA();","NAM('$OWNER');","NAR('服の並ぶ部屋の奥から現れたのは、見慣れた\nやわらかな笑顔だった。');","KWA();","EEN('NULL');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
