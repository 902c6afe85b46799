local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('その服も、似合うておると言うたであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんが、そう言ったんですか？');","KWA();","NAM('カルヴォルン');","MES('事実を述べたまでだ。');","KWA();","EEN('label5');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
