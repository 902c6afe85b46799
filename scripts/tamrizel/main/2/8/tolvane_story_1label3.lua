local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('セスマイアは、つまみ食いが目当てだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四人も台所に入ったら、身動きがとれなく\nなっちゃう……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それに、あの二人が来たら、絶対に何かを\nひっくり返す)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、お二人は居間で待っていてください！');","KWA();","EEN('label4');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
