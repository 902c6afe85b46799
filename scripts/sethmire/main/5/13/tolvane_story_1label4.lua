local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺は客の相手をしてくる。お前は、好きに楽\nしめ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(楽しめって言われても、知らない人ばかり\nで……)');","KWA();","EEN('label5');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
