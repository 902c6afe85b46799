local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは湯のみを置くと、小さく息\nをついた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんとセスマイアさんは、毎朝\nどこへ出かけているんですか？');","KWA();","EEN('label9');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
