local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(この人は本当に、戦の中を生き抜いてきた\n人なんだ……)');","KWA();","NAM('$OWNER');","NAR('広い背中に残る傷跡を、私はそっと手ぬぐい\nでなぞった。');","KWA();","NAM('$OWNER');","NAR('四百年前の世界で、この人はどれだけのもの\nを背負ってきたんだろう。');","KWA();","NAM('$OWNER');","NAR('そう思った時、ふいにカルヴォルンさんの肩\nがわずかに揺れて――');","KWA();","EEN('label6');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
