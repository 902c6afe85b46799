local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……何だと。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここは私の家です。あなたのお城でも、戦場\nでもありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お隣さんは敵じゃないし、私だってあなたの\n家来じゃありません。');","KWA();","NAM('カルヴォルン');","MES('黙って聞いていれば、言いたい放題だな。');","KWA();","EEN('label14');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
