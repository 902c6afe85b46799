local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('聞いたよ。企画を全部白紙にされて、雑用ば\nかりなんだって？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ご存じだったんですか。');","KWA();","NAM('榊');","MES('噂は他所の編集部にまで届いているよ。');","KWA();","EEN('label8');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
