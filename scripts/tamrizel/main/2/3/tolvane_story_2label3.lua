local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言い返す言葉が見つからなくて、私は乱れた\n髪を手ぐしで整えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(寝起きの顔、しっかり見られちゃった……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうして起こしに来てくれたんですか？');","KWA();","EEN('label4');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
