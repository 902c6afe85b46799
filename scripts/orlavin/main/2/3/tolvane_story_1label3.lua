local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('朝の冷たい空気の中を走って、家から五分の\nコンビニに駆け込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(パンにおにぎりに……五人分だと、かなり\nの量になりそう)');","KWA();","NAM('$OWNER');","NAR('棚の前で、私は次々とかごに品物を放り込ん\nでいった。');","KWA();","EEN('label4');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
