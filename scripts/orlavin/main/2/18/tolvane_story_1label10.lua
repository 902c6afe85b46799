local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('昼休み、お城の言い伝えのことを聞こうと、\n私は榊さんの編集部を訪ねた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('失礼します。あの、榊さんはいらっしゃいま\nすか？');","KWA();","EEN('label11');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
