local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの二人って、昔、何かあったのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ううん、人のことを詮索してる場合じゃな\nい。今は原稿だ)');","KWA();","NAM('$OWNER');","NAR('私は頬を叩いて、画面に向き直った。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
