local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('よかった。');","KWA();","NAM('$OWNER');","NAR('袋の表には、小さな花の紋が縫いとられてい\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この模様……。');","KWA();","NAM('オルラヴィン');","MES('オスプレスの家の紋だよ。');","KWA();","EEN('label3');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
