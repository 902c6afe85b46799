local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('おはよう、$FIRSTNAMEさん。今日もいい天気だ\nね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもどおりの、笑顔)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます、オルラヴィンさん。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは玄関で、私の靴をそろえ\nて待っていてくれた。');","KWA();","EEN('label6');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
