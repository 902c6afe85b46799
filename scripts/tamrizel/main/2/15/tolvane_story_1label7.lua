local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('午後の編集部には、キーボードを叩く音だけ\nが静かに響いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(とにかく、今は原稿を進めよう。話はそれ\nからだ)');","KWA();","EEN('NULL');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
