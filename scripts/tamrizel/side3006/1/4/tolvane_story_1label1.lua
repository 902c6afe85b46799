local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('今日のうちに、ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうせなら、タムリゼルさんが困らないお\n願いにしたい)');","KWA();","NAM('$OWNER');","NAR('私は冊子をめくりながら、廊下で首をひねっ\nた。');","KWA();","NAM('$OWNER');","NAR('隣では、あの人が急かしもせずに、私の答え\nを待っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんは、何をお願いされたら嬉し\nいですか？');","KWA();","EEN('label2');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
