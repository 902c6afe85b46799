local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('振り返ると、部屋の戸口に、カルヴォルンさ\nんが腕を組んで立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。……あの、ここは私の\n部屋なんですけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この二晩は特別です。勝手に入っていいわけ\nじゃありませんからね。');","KWA();","EEN('label2');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
