local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('それだけ言い残すと、編集長は逃げるように\n夜道を駆けていった。');","KWA();","NAM('榊');","MES('見てくる。$LASTNAMEさんはここにいて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さん、行っちゃった……。一人にしない\nでほしいのに)');","KWA();","EEN('label8');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
