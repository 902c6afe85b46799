local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('それから、手紙も……ありがとうございまし\nた。');","KWA();","NAM('オルラヴィン');","MES('読んでくれたんだね。書くとき、少し照れく\nさかったよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(照れくさかったのは、私のほうなのに)');","KWA();","EEN('label3');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
