local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は慌てて、タムリゼルさんのほうへ駆け寄\nろうとした。');","KWA();","NAM('$OWNER');","NAR('けれどタムリゼルさんは、私が一歩踏み出し\nたとたん、弾かれたように後ずさった。');","KWA();","NAM('$OWNER');","NAR('その背中が食器棚にぶつかって、中の器がが\nちゃりと鳴る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……え？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今、私を避けた……？)');","KWA();","EEN('label7');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
