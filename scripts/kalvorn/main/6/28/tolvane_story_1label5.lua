local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg","chara/qk_03ac_lg_r.png","chara/qk_03_f5a_lg_r.png","chara/qk_04ac_lg_l.png","chara/qk_04_f4a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('塔までの道は、僕らが守る。君は、僕らから\n離れないこと。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんが、私の手をぎゅっと取っ\nた。');","KWA();","NAM('タムリゼル');","MES('波の縁より内へは、決して一歩も入ってはな\nりません。よろしいですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ありがとう、二人とも)');","KWA();","EEN('label6');"] ]]
function story_1100060028()
	setupResource(a)
	startScript(b)
end
story_1100060028()
