local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('玄関の明かりの下で、カルヴォルンさんは扉\nの前に立った。');","KWA();","NAM('$OWNER');","NAR('刀の柄に手をかけたまま、じっと外の気配を\n探っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に普通のお客さんだったら、どうするん\nですか。');","KWA();","NAM('カルヴォルン');","MES('その時は、お前が相手をすればよい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それなら、最初から私が出ても同じじゃない\nですか。');","KWA();","NAM('カルヴォルン');","MES('同じではない。俺が先に見る。それだけで違\nう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……この人、本気で私を守ろうとしてくれ\nてるんだ)');","KWA();","EEN('label10');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
