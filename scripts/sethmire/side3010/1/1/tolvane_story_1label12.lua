local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('布団をかぶりかけたところで、私は勢いよく\n跳ね起きた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだ、明日の朝ごはん当番、私だった！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(走りに行ったら、朝ごはんの支度が間に合\nわない)');","KWA();","NAM('$OWNER');","NAR('伝えなきゃ。暗がりの中を、私はドアへと急\nいだ。');","KWA();","EEN('label13');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
