local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('私も、やるんですか？');","KWA();","NAM('セスマイア');","MES('もちろん！');","KWA();","NAM('セスマイア');","MES('二人でやったほうが、楽しいだろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いきなり飛び込んでこなかっただけ、まだ\nましかな)');","KWA();","EEN('label6');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
