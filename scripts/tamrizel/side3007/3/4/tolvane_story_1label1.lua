local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('そこは、今朝の夢で見た桜並木と、そっくり\nな道だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここ……。');","KWA();","NAM('$OWNER');","NAR('夕日を受けた花が、枝の先まで淡く光ってい\nる。');","KWA();","NAM('タムリゼル');","MES('驚きましたか、$LASTNAME殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今、名前で……)');","KWA();","EEN('label2');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
