local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(言えない。いつか帰ってしまうのが怖い、\nなんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、平気なんです。ちょっと、ぼんやり\nしてただけで。');","KWA();","NAM('カルヴォルン');","MES('嘘が下手だな。――$FIRSTNAME、顔を上げよ。');","KWA();","EEN('label6');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
