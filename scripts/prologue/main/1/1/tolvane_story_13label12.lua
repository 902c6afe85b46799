local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('いつもの居間に、鎧姿の男の人が四人。どう\n見ても、夢みたいな光景だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これから、どうしたらいいんだろう……)');","KWA();","EEN('label13');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
