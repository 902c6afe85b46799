local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('湯気の立ち込める風呂場で、私は袖をまくっ\nて洗い場に膝をついた。');","KWA();","NAM('$OWNER');","NAR('目の前には、湯船の縁に腰かけた大きな背中\nがある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見ない、見ない……。洗うのは背中だけ、\n背中だけ……)');","KWA();","EEN('label2');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
