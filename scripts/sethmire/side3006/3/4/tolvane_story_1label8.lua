local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('き、嫌い！？\u3000違う、違うんだ$FIRSTNAMEちゃ\nん！\u3000俺はそんなつもりじゃ……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、わかってます！\u3000わかってますから！');","KWA();","EEN('label9');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
