local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEは、いつもこんなに遅くまで頑張っ\nているんだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('締め切りが近いと、つい時間を忘れてしまう\nんです。');","KWA();","NAM('オルラヴィン');","MES('明日の朝までに、仕上げるんだったね。');","KWA();","EEN('label7');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
