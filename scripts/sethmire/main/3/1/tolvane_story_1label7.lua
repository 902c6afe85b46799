local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、ゆうべはどんな気持ちで眠ったん\nだろう)');","KWA();","NAM('$OWNER');","NAR('朝日にきらめく川面を横目に、私はゆうべの\nことを思い返していた。');","KWA();","NAM('$OWNER');","NAR('榊さんと一緒に家へ帰り着いたのは、すっか\nり夜も更けた頃だった。');","KWA();","NAM('$OWNER');","NAR('居間でみんなに榊さんを引き合わせ、昔話に\n花が咲いて……。');","KWA();","NAM('$OWNER');","NAR('そして、あの知らせが告げられたのだ。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
