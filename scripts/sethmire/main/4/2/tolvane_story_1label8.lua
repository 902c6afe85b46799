local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('言われたとおり資料室を掃除して、頼まれた\nコピーを取り、人の原稿の誤字を探した。');","KWA();","NAM('$OWNER');","NAR('夕方になる頃には、私にできることはもう何\nひとつ残っていなかった。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
