local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEは、こんなに遅くまで頑張っていた\nんだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明日の午前中が締め切りなので、つい時間を\n忘れてしまって。');","KWA();","NAM('オルラヴィン');","MES('それなら、今夜が正念場だね。');","KWA();","EEN('label7');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
