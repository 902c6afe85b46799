local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('もう聞いたんだ。勝手にごめんね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうして私なんですか？\u3000まだ異動してきた\nばかりなのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それに、編集長のあの顔……絶対に面白く\n思ってない)');","KWA();","EEN('label10');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
