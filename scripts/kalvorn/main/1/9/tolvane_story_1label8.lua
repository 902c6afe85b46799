local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f10_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$OWNER');","NAR('それでも、二人の顔から心配の色はなかなか\n消えなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に大丈夫ですから。ここでは、玄関で斬\nり合いなんて起きないんです。');","KWA();","EEN('label9');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
