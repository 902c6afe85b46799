local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう。ひと目見てわかったよ。今日の君\nには良くない相が出ている。');","KWA();","NAM('オルラヴィン');","MES('何事にも、いつも以上に気をつけて過ごすん\nだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(良くない相って……朝から、なんて不吉な\nことを言うんだろう)');","KWA();","NAM('オルラヴィン');","MES('城にいた頃は、戦の前に皆の顔を見て、吉凶\nを占う役目も担っていた。');","KWA();","EEN('label3');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
