local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私はチェーンを外して、ゆっくりと扉を開け\nた。');","KWA();","NAM('$OWNER');","NAR('夜の冷たい空気が、すっと玄関に流れ込んで\nくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(大丈夫、榊さんなら大丈夫……)');","KWA();","EEN('label7');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
