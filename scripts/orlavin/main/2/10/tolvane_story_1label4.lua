local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('それから私は、取り憑かれたように資料の山\nと向き合った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんの言葉がなかったら、今\nごろ泣いてたかもしれない)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
