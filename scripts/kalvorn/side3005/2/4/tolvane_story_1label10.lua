local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('菓子の出来など、どうでもよい。お前が励ん\nだ日々こそが、何よりの贈り物だ。');","KWA();","NAM('$OWNER');","NAR('大きな手が、私の頭にぽんと置かれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……泣いちゃいそうです。');","KWA();","EEN('label11');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
