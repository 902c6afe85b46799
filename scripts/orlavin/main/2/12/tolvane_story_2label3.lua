local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('コルダヴィルさんは上機嫌に手を振って、隣\nの家へ帰っていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日の朝には、ご近所中に噂が広まってそ\nう……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……考えるのはやめよう。とにかく、家に\n入らなきゃ)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
