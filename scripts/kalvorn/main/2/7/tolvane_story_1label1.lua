local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('出社してすぐ、私は同じ社内にある榊さんの\n編集部を訪ねた。');","KWA();","NAM('$OWNER');","NAR('嵐の夜に消えた四人の家臣。あの言い伝えに\nついて、もう一度詳しく聞きたかった。');","KWA();","EEN('label2');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
