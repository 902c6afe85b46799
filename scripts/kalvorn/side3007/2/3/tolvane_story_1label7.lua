local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ひと口飲むと、しゅわっと甘い桜の香りが広\nがった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おいしい……。いつもより、ちょっと大人\nの味がするかも)');","KWA();","NAM('$OWNER');","NAR('喉が渇いていたせいか、私はあっという間に\n一杯目を飲み干していた。');","KWA();","EEN('label8');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
