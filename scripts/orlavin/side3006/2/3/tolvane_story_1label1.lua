local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('廊下には、まだ白い煙が、かすかに漂ってい\nる。');","KWA();","NAM('$OWNER');","NAR('奥の台所のほうから、誰かが咳き込む声が聞\nこえてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫ですか！？');","KWA();","EEN('label2');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
